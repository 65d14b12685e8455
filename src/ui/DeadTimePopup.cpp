#include "ui/DeadTimePopup.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

namespace {
/// Keeps the ring's rate finite as time runs out: it shrinks faster but never jumps.
constexpr float kRateSoftening = 2.f;

engine::Text* FirstTextBelow(const engine::GameObject& object) {
    for (engine::GameObject* child : object.transform().children()) {
        if (auto* text = child->GetComponent<engine::Text>()) return text;
        if (auto* deeper = FirstTextBelow(*child)) return deeper;
    }
    return nullptr;
}
}  // namespace

void DeadTimePopup::Start() {
    deadTime = deadSeconds;
    if (timeRing == nullptr) timeRing = gameObject().GetComponent<engine::Image>();
    _Text = FirstTextBelow(gameObject());
}

void DeadTimePopup::FixedUpdate() {
    if (deadTime > 0.f) {
        TimeRing(deadTime);
        deadTime -= world().deltaTime();  // the physics step, at the time scale
        return;
    }
    deadTime = 0.f;
    // Once per expiry: further steps before the end screen takes the popup down are quiet.
    if (gameManager->isGameOver) return;
    engine::log::Info("Time has run out!");
    gameManager->isGameOver = true;
}

void DeadTimePopup::TimeRing(float timeToDisplay) {
    if (timeRing == nullptr) return;
    const float step = world().clock().unscaledDeltaTime;
    timeRing->fillAmount =
        std::max(timeRing->fillAmount - step / (timeToDisplay + kRateSoftening), 0.f);
}

void DeadTimePopup::ResetRing() {
    deadTime = deadSeconds;
    if (timeRing != nullptr) timeRing->fillAmount = 1.f;
}

}  // namespace ui
