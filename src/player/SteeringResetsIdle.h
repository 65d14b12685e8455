#pragma once
// The idle countdown that raises the pause popup counts from the last time the player
// steered: while the thumb drives the joystick the countdown starts again every frame.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class PopupState;
}  // namespace core

namespace player {

class JoystickController;

class SteeringResetsIdle final : public engine::Component {
  public:
    JoystickController* joystick = nullptr;  // scene setting
    engine::Ref<core::PopupState> popups;      // scene setting: the popup controller

    void Update() override;
};

}  // namespace player
