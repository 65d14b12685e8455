#pragma once
// A boost item's pick-up: the player touching it opens the item's offer and the item goes
// back to the pool. Other colliders are ignored.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class PopupState;
}

namespace world {

class ItemPickup final : public engine::Component {
  public:
    enum class Offer { Bomb, Double, Stack };
    /// The operation that opens an offer; the popup controller decides whether it shows.
    [[nodiscard]] static const char* OpenOperation(Offer offer);

    // Scene setting.
    Offer offer = Offer::Bomb;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    engine::Ref<core::PopupState> popupManager;  // the popup controller, taken each activation
};

}  // namespace world
