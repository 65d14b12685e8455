#pragma once
// Keyboard and gamepad on the buttons of every scene: which buttons the main key and
// back press, by their object names.
namespace engine {
class FocusNavigator;
class World;
}  // namespace engine
namespace core {
class PopupState;
}

namespace app {

/// A navigator for the scene being built (it goes with the scene).
engine::FocusNavigator& AddFocusNavigator(engine::World& world);

/// In a run the directions steer while no popup asks for them, back with nothing to
/// close opens the pause card, and pause (the pad's Start) opens or closes it.
void ConnectRunNavigation(engine::FocusNavigator& navigator, core::PopupState& popups);

}  // namespace app
