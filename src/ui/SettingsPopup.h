#pragma once
// The settings panel as a popup of the run (panel 12 of the popup table): the HUD's gear
// shows it and opens the panel; when the panel has slid shut it hides itself again. Opened
// during play it freezes the game like any popup (and restarts the idle countdown when it
// closes); opened over another popup (the pause), or closed under one that came up
// meanwhile, it leaves that popup's freeze alone.
// Operation "SettingsPopup.Show" for the gears.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace ui {

class SettingController;

class SettingsPopup final : public engine::Component {
  public:
    // Scene settings.
    engine::GameObject* panelRoot = nullptr;  // the popup's panel object
    SettingController* settings = nullptr;

    void Awake() override;
    void Show();
    /// The panel finished closing.
    void Closed();

    [[nodiscard]] bool frozeGame() const { return froze_; }

  private:
    [[nodiscard]] bool OtherPopupShowing() const;

    bool froze_ = false;
};

}  // namespace ui
