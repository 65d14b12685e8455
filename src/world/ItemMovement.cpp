/*
 * Carries an item across the arena, enlarges it for higher player levels and gives it back to the
 * pool when the run ends or is left. Each activation takes a fresh speed and step time, but side,
 * controllers and sizes are settled only at the first. FixedUpdate does the moving; Update grows
 * the item, then checks the flags.
 */
#include "world/ItemMovement.h"

#include <cmath>
#include <numbers>

#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/World.h"
#include "platform/packages/Tweening.h"

namespace world {

namespace {
constexpr engine::Vec2 kMoveDirection{1.f, 0.f};
constexpr float kGrowSeconds = 0.1f;        // real time, so it also runs while paused
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
}  // namespace

void ItemMovement::OnEnable() {
    movePos = kMoveDirection;
    time = world().deltaTime();
    moveSpeed = travelSpeed;
    if (activatedOnce_) return;
    activatedOnce_ = true;
    if (transform().position().x > defaultPos) rightSide = true;
    gameManager = core::GameManager::Instance;
    popupManager = core::PopupState::Instance;
    scale1 = {midScale, midScale};
    scale2 = {bigScale, bigScale};
}

void ItemMovement::FixedUpdate() {
    if (!gameManager || !popupManager) return;
    if (gameManager->isFinishGame || popupManager->isPopupShow) return;
    // Along the item's own x axis, towards the side it did not come from.
    const float step = moveSpeed * time * (rightSide ? -1.f : 1.f);
    // Turns the direction by the item's rotation: at 0 degrees (1, 0) stays horizontal, at 90 it
    // becomes (0, 1).
    const float turn = transform().rotation() * kDegToRad;
    const engine::Vec2 axis{movePos.x * std::cos(turn) - movePos.y * std::sin(turn),
                            movePos.x * std::sin(turn) + movePos.y * std::cos(turn)};
    transform().SetPosition(transform().position() + axis * step);
}

void ItemMovement::Update() {
    Grow();
    if (!gameManager || !popupManager) return;
    BackToMenu();
    // Both checks react to isReplay, so an item already returned by the first must not reach the
    // second.
    if (!gameObject().activeSelf()) return;
    GameOver();
}

void ItemMovement::OnDisable() {
    // A tween left running would go on scaling the item after it was switched off.
    scaleTween_.Kill();
}

void ItemMovement::Grow() {
    const std::int32_t level = playerStatsSO->playerLevel;
    if (level < midSizeLevel) return;  // a small player leaves the item as it is
    const engine::Vec2 target = level < bigSizeLevel ? scale1 : scale2;
    // Update comes here on every frame; without the kill, tweens would pile up on the same scale.
    scaleTween_.Kill();
    scaleTween_ = platform::DOScale(transform(), target, kGrowSeconds).SetUpdate(true);
}

void ItemMovement::BackToMenu() {
    if (gameManager->isBackToMenu || popupManager->isReplay) ReturnAndClearKind();
}

void ItemMovement::GameOver() {
    if (gameManager->isGameOver || popupManager->isReplay) world().pool().Return(gameObject());
}

void ItemMovement::ReturnAndClearKind() {
    world().pool().Return(gameObject());
    if (kind) world().pool().DestroyWaiting(*kind);
}

}  // namespace world
