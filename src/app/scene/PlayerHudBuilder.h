#pragma once
// The player's part of the HUD: the steering area with the floating joystick, the two
// dinosaur icons under the EXP bar (current -> next) and the combo display.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace core {
struct PlayerStatsSO;
}

namespace player {
class Combo;
class IconPlayerChange;
class JoystickController;
}  // namespace player

namespace app {

struct JoystickData;

/// What other components are wired to. All non-null after BuildPlayerHud.
struct PlayerHudRefs {
    engine::GameObject* joystickArea = nullptr;  // "JoystickArea"
    engine::GameObject* joystickBG = nullptr;    // "JoystickBG", the ring
    engine::GameObject* knob = nullptr;          // "Joystick"
    player::JoystickController* joystick = nullptr;
    engine::GameObject* root = nullptr;  // "PlayerHud": icons and combo
    player::IconPlayerChange* icons = nullptr;
    player::Combo* combo = nullptr;
};

/// Builds under `canvas` and activates it. The steering area spans the full width from
/// `joystick.areaTop` of the screen height down to the bottom; it is put beneath
/// everything already under the canvas, so earlier HUD buttons keep their touches. The
/// icons and the combo show only: touches pass through them. The stats record must
/// outlive the HUD. Defines the HUD's own pictures ("hud_...") on the way.
PlayerHudRefs BuildPlayerHud(engine::World& world, engine::GameObject& canvas,
                             const JoystickData& joystick, core::PlayerStatsSO& stats);

}  // namespace app
