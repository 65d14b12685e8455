#pragma once
// The menu scene's start button and its music and banner. A scene component; its one
// operation is registered as "Menu.LoadScene" for the start button.
#include "engine/Component.h"

namespace ui {

class Menu final : public engine::Component {
  public:
    /// Build index of the game scene.
    static constexpr int kGameScene = 2;

    void Awake() override;
    /// Plays the lobby music, asks for the banner and logs the app's start count.
    void Start() override;
    /// Asks for the "Start_Button" interstitial and loads the game scene at once.
    void LoadScene();
};

}  // namespace ui
