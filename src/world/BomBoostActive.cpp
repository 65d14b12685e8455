/*
 * A pickup: when a collider tagged "Player" enters, it invokes the open operation if a popup state
 * was found, and returns its own object to the pool either way.
 */
#include "world/BomBoostActive.h"

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Operations.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace world {

void BomBoostActive::OnEnable() {
    if (!popupManager) popupManager = core::PopupState::Instance;
}

void BomBoostActive::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (popupManager) world().operations().Invoke(kOpenOperation);
    world().pool().Return(gameObject());
}

}  // namespace world
