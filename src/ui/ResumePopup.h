#pragma once
// The "3", "2", "1", "GO" countdown after the pause popup (on popup 10). It runs on the
// real clock, because the game stays frozen until it ends.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace core {
class PopupState;
}

namespace ui {

class ResumePopup final : public engine::Component {
  public:
    /// Seconds of real time each step of the countdown shows.
    static constexpr float kStepSeconds = 1.f;

    engine::Text* txtTime = nullptr;  // scene setting: the countdown text

    /// Starts the countdown; at its end the popup hides itself.
    void OnEnable() override;
    /// Hands the game back: no popup up, the idle countdown restarted, time running.
    void OnDisable() override;

  private:
    engine::Routine Countdown();

    engine::Ref<core::PopupState> popupManager;
};

}  // namespace ui
