#include "player/PlayerMovement.h"

#include "core/PopupState.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "player/JoystickController.h"
#include "player/PlayerController.h"

namespace player {

void PlayerMovement::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
    controller_ = gameObject().GetComponent<PlayerController>();
    defaultPosY = 0.f;
    time = world().deltaTime();
    if (time <= 0.f) time = kFallbackFrameSeconds;
}

bool PlayerMovement::Frozen() const {
    const core::PopupState* popups = core::PopupState::Instance;
    return world().timeScale() == 0.f || (popups && popups->isPopupShow);
}

void PlayerMovement::Update() {
    if (!movementJoystick) return;  // a scene without the joystick steers otherwise
    const engine::Vec2 direction = movementJoystick->joystickVec;
    // Only a released joystick stops the dinosaur: a drag straight sideways has y = 0
    // and must still move it.
    bool steering = direction.x != defaultPosY || direction.y != defaultPosY;
    // A thumb held through a popup or a frozen game does not steer: the dinosaur waits
    // for the next touch once the game runs again.
    if (Frozen() && steering) heldThroughFreeze_ = true;
    if (!steering) heldThroughFreeze_ = false;
    if (heldThroughFreeze_) steering = false;
    FollowSteering(steering);
    if (!steering) return;
    const engine::Vec2 step = direction * (playerSpeed * time);
    transform().SetPosition(transform().position() + step.Rotated(transform().rotation()));
}

void PlayerMovement::FollowSteering(bool steering) {
    // Compared with the animator, not with last frame: others switch it to standing too
    // (a closing popup, the giant start) while the thumb may still be down.
    if (!controller_ || !controller_->playerAnim) return;
    if (controller_->playerAnim->GetBool(PlayerController::kMovingParameter) == steering) return;
    if (steering)
        controller_->Moving();
    else
        controller_->Standing();
}

}  // namespace player
