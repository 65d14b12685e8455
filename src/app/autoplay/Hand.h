#pragma once
// The bot's one thumb: it steers with the floating joystick (press in the steering area,
// drag, lift) and taps buttons, always through the pointer stream, so every touch goes
// the way a player's does. A tap first lifts a steering thumb.
#include <cstdint>
#include <optional>

#include "engine/Math.h"

namespace engine {
class World;
}

namespace app::autoplay {

class Hand {
  public:
    /// Apart from the mouse (0), real fingers and the control protocol's pointer.
    static constexpr std::int64_t kPointerId = 700;
    /// Where the thumb lands to steer (reference pixels): the steering area's left middle,
    /// clear of the boost buttons on the right.
    static constexpr engine::Vec2 kSteerAnchor{400.f, 1300.f};
    /// How far the thumb drags from where it landed (past the knob's reach).
    static constexpr float kDragPixels = 120.f;

    /// Steers towards a world direction (y up), or holds still with the thumb down.
    /// Presses first when the thumb is up, and only where the steering area takes it.
    void Steer(engine::World& world, std::optional<engine::Vec2> direction);
    /// Lifts a steering thumb.
    void Lift(engine::World& world);
    /// Presses and releases at a point (reference pixels).
    void Tap(engine::World& world, engine::Vec2 point);

    [[nodiscard]] bool steering() const { return down_; }

  private:
    bool down_ = false;
    std::optional<engine::Vec2> last_;
};

/// True when a press at the point would land on the joystick's steering area.
[[nodiscard]] bool LandsOnSteering(const engine::World& world, engine::Vec2 point);

}  // namespace app::autoplay
