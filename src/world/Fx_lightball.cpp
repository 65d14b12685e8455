#include "world/Fx_lightball.h"

#include <limits>

#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/UpdateExp.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "platform/Tweening.h"

namespace world {

namespace {
constexpr float kGlideSeconds = 0.3f;  // real-time glide toward the anchor, restarted each frame
}

void Fx_lightball::Start() {
    updateExp = core::UpdateExp::Instance;
    popupManager = core::PopupState::Instance;
    gameManager = core::GameManager::Instance;
}

void Fx_lightball::Update() {
    if (!updateExp) return;
    const engine::Vec2 target = updateExp->pos;
    engine::Transform& t = transform();
    const engine::Vec2 here = t.position();
    const engine::Vec2 toTarget = target - here;
    const float step = moveSpeed * world().deltaTime();
    t.SetPosition(toTarget.Length() <= step ? target : here + toTarget.Normalized() * step);
    world().tweens().Kill(&gameObject());
    platform::DOMove(t, target, kGlideSeconds).SetUpdate(true);
    const bool reached = target.y - t.position().y < std::numeric_limits<float>::denorm_min();
    const bool interrupted =
        (popupManager && popupManager->isPopupShow) || (gameManager && gameManager->isLevelUp);
    // Gone for good: a finished ball is never used again, so it does not linger inactive.
    if (reached || interrupted) world().Destroy(gameObject());
}

}  // namespace world
