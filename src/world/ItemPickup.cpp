/*
 * Maps each offer to the name of a popup operation, which the player's touch invokes through the
 * world before the item returns to its pool.
 */
#include "world/ItemPickup.h"

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Operations.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace world {

const char* ItemPickup::OpenOperation(Offer offer) {
    switch (offer) {
        case Offer::Bomb:
            return "PopupManager.OpenBombPopup";
        case Offer::Double:
            return "PopupManager.OpenDoublePopup";
        case Offer::Stack:
            return "PopupManager.OpenStackPopup";
    }
    return "";
}

void ItemPickup::OnEnable() {
    popupManager = core::PopupState::Instance;
}

void ItemPickup::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // An empty popupManager skips only the offer; the item still goes back to the pool.
    if (popupManager) world().operations().Invoke(OpenOperation(offer));
    world().pool().Return(gameObject());
}

}  // namespace world
