/*
 * Moves an enemy by a constant step on every physics tick, and holds it still while the game is
 * finished or a popup is up. All choices are made at the first activation; FixedUpdate only
 * applies them.
 */
#include "world/EnemyMovement.h"

#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

void EnemyMovement::OnEnable() {
    if (activatedBefore_) return;
    activatedBefore_ = true;
    FirstActivation();
}

// Once per instance: a pooled enemy handed out again keeps all of this, also when it now
// starts on the other side.
void EnemyMovement::FirstActivation() {
    isMoving = true;
    gameManager = core::GameManager::Instance;
    popupManager = core::PopupState::Instance;
    spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (spriteRenderer) {
        engine::Transform& sprite = spriteRenderer->transform();
        // Only x changes sign, so the mirrored sprite keeps its size. An enemy starting exactly at
        // defaultPos counts as coming from the left.
        flipScale = {-sprite.localScale.x, sprite.localScale.y};
        if (transform().position().x > defaultPos)
            rightSide = true;
        else
            sprite.localScale = flipScale;
    } else {
        rightSide = transform().position().x > defaultPos;
    }
    movePos = {1.f, 0.f};
    time = world().deltaTime();
    if (const auto* stats = gameObject().GetComponent<core::GetEnemyStats>())
        moveSpeed = stats->EnemyStats().moveSpeed;
}

void EnemyMovement::FixedUpdate() {
    if (!isMoving) return;
    if (gameManager && gameManager->isFinishGame) return;
    if (popupManager && popupManager->isPopupShow) return;
    // The sampled frame time is the step's length: speed 2 and 0.02 seconds give 0.04 units a
    // tick, negative when travelling left.
    const float d = rightSide ? -moveSpeed * time : moveSpeed * time;
    transform().localPosition += movePos * d;
}

}  // namespace world
