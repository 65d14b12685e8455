#include "player/SteeringResetsIdle.h"

#include "core/PopupState.h"
#include "player/JoystickController.h"

namespace player {

void SteeringResetsIdle::Update() {
    if (joystick == nullptr || popups == nullptr) return;
    const bool steering = joystick->joystickVec.x != 0.f || joystick->joystickVec.y != 0.f;
    // A popup keeps the countdown stopped; restarting it there would let the pause pop up
    // over that popup.
    if (steering && !popups->isPopupShow) popups->PopupResetTime();
}

}  // namespace player
