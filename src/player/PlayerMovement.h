#pragma once
// Moves a player object along the joystick's direction at this level's speed.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace player {

class JoystickController;
class PlayerController;

/// Each frame moves the same distance: the frame time is sampled once, when the object
/// first starts (a pooled object keeps it), so the step ignores the frame rate. While a
/// popup is up or the game time scale is 0 it stands still, and a thumb held through that
/// steers again only after it is lifted and put down anew. Also switches the walk
/// animation when steering starts and stops.
class PlayerMovement final : public engine::Component {
  public:
    /// Used when the first frame's step is 0 (the runtime's very first frame).
    static constexpr float kFallbackFrameSeconds = 1.f / 60.f;

    JoystickController* movementJoystick = nullptr;  // scene setting
    float playerSpeed = 2.f;                         // scene setting: world units per second

    void Start() override;
    void Update() override;

    [[nodiscard]] float frameTime() const { return time; }

  private:
    /// Walk animation on while steering, off when released (the scene's binding of
    /// PlayerController's Moving and Standing).
    void FollowSteering(bool steering);
    [[nodiscard]] bool Frozen() const;

    engine::Rigidbody2D* rb = nullptr;  // not driven by the movement
    engine::Ref<PlayerController> controller_;
    float defaultPosY = 0.f;  // a joystick component at rest
    float time = 0.f;         // seconds, sampled at start
    bool heldThroughFreeze_ = false;
};

}  // namespace player
