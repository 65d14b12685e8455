#pragma once
// The stacked-EXP item's pick-up: the player touching it opens the stacked-EXP offer and
// the item goes back to the pool, both at once through DelayPopup. Other colliders are
// ignored.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class PopupState;
}

namespace world {

class StackExpActive final : public engine::Component {
  public:
    /// The operation that opens the offer; the popup controller decides whether it shows.
    static constexpr const char* kOpenOperation = "PopupManager.OpenStackPopup";

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void DelayPopup();

    engine::Ref<core::PopupState> popupManager;  // the popup controller, taken each activation
};

}  // namespace world
