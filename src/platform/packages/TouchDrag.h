#pragma once
// Drag-to-move: while touch input is on, the object follows the finger in world space.
#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace platform {

/// Moves its object by how far the finger moved in world units since the last frame, so
/// the object keeps its offset from the finger (it does not jump under it). Pointers that
/// the UI has taken (a button, the joystick area) are left alone. Needs Camera::main.
class TouchDrag final : public engine::Component {
  public:
    /// Scene setting: whether this object may be dragged at all.
    bool dragEnabled = true;

    /// Switches the reading of touches on or off (a popup locks it); turning it off
    /// drops the finger being followed.
    void SetTouchInput(bool on);
    [[nodiscard]] bool touchInput() const { return touchInput_; }

    void Update() override;
    void OnDisable() override;

  private:
    struct Finger {
        std::int64_t id = 0;
        engine::Vec2 world{};  // where it was last frame, world units
    };
    /// Moves with the held finger; false when it was lifted.
    [[nodiscard]] bool FollowFinger();
    /// Takes the first finger down on the arena (not on the UI).
    void PickFinger();

    std::optional<Finger> finger_;
    bool touchInput_ = true;
};

}  // namespace platform
