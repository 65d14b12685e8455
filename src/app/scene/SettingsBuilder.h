#pragma once
// The settings panel (sound, music and vibration toggles; a home button in the run) and the
// gear buttons that open it, for the menu and the game scene.
#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine
namespace ui {
class SettingController;
class SettingPanelSlide;
}  // namespace ui

namespace app {

struct SettingsRefs {
    engine::GameObject* root = nullptr;   // full screen; blocks the pointer only while open
    engine::GameObject* panel = nullptr;  // the sliding card
    ui::SettingController* controller = nullptr;
    ui::SettingPanelSlide* slide = nullptr;
};

/// Builds the panel, closed, under `root` (a full-screen UI object that the caller activates
/// when the scene is built). The home button is left out where home is already here.
SettingsRefs BuildSettingsPanel(engine::World& world, engine::GameObject& root, bool withHome);

/// A round blue gear button of `side` px centred at `centre` (from the parent's top-left)
/// that runs `operation`.
engine::Button& BuildSettingsGear(engine::World& world, engine::GameObject& parent,
                                  const std::string& name, engine::Vec2 centre, float side,
                                  const char* operation);

/// The run's settings: fills the popup table's extra panel (built inactive) with the panel,
/// adds a gear to the HUD and one under the pause card, and puts the volumes back when the
/// scene goes. Returns the controller for the popup controller's reference.
ui::SettingController* BuildGameSettings(engine::World& world, engine::GameObject& extraPopup,
                                         engine::GameObject& hudRoot,
                                         engine::GameObject& pausePopup);

}  // namespace app
