#include "world/Fx_lightball.h"

#include <limits>

#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/UpdateExp.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/packages/Tweening.h"

namespace world {

void Fx_lightball::OnEnable() {
    if (activatedBefore_) return;
    activatedBefore_ = true;
    updateExp = core::UpdateExp::Instance;
    popupManager = core::PopupState::Instance;
    gameManager = core::GameManager::Instance;
}

void Fx_lightball::Update() {
    // Without an EXP bar there is nowhere to fly.
    if (!updateExp || Interrupted()) {
        Vanish();
        return;
    }
    const engine::Vec2 target = updateExp->pos;
    const engine::Vec2 at = transform().position();
    const engine::Vec2 gap = target - at;
    const float reach = moveSpeed * world().deltaTime();
    const float distance = gap.Length();
    const engine::Vec2 next = distance <= reach ? target : at + gap * (reach / distance);
    transform().SetPosition(next);
    // The newest glide replaces the last, so the ball closes in on a moving anchor even
    // while the game is frozen.
    glide_.Kill();
    glide_ = platform::DOMove(transform(), target, kGlideSeconds).SetUpdate(true);
    if (target.y - next.y < std::numeric_limits<float>::denorm_min()) Vanish();
}

void Fx_lightball::OnDisable() {
    glide_.Kill();
}

bool Fx_lightball::Interrupted() const {
    return (popupManager && popupManager->isPopupShow) || (gameManager && gameManager->isLevelUp);
}

void Fx_lightball::Vanish() {
    gameObject().SetActive(false);
    // A spent ball is never used again; it goes so that a long run does not pile them up.
    world().Destroy(gameObject());
}

}  // namespace world
