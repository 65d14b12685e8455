#pragma once
// The double-EXP item's pick-up: the player touching it opens the double-EXP offer and the item
// goes back to the pool. Other colliders are ignored.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class PopupState;
}

namespace world {

class DoubleBuffActive final : public engine::Component {
  public:
    /// The operation that opens the offer; the popup controller decides whether it shows.
    static constexpr const char* kOpenOperation = "PopupManager.OpenDoublePopup";

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    engine::Ref<core::PopupState> popupManager;  // the popup controller, taken when first active
};

}  // namespace world
