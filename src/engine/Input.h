#pragma once
// The pointer stream (mouse and touch are one stream, each finger by its id) and the
// keyboard, in UI reference pixels (1080 x 1920, y down).
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct PointerEvent {
    enum class Action : std::uint8_t { Down, Move, Up };
    Action action = Action::Down;
    std::int64_t id = 0;  // 0 for the mouse, finger ids otherwise
    Vec2 position;
};

class Input {
  public:
    void Push(const PointerEvent& e) { queued_.push_back(e); }
    /// Hands this frame's events to the dispatcher and updates the pointer states.
    [[nodiscard]] const std::vector<PointerEvent>& BeginFrame();
    struct Pointer {
        std::int64_t id;
        Vec2 position;
    };
    /// Pointers that are down now.
    [[nodiscard]] const std::vector<Pointer>& pointers() const { return down_; }
    [[nodiscard]] Vec2 lastPosition() const { return last_; }

  private:
    std::vector<PointerEvent> queued_;
    std::vector<PointerEvent> frame_;
    std::vector<Pointer> down_;
    Vec2 last_{};
};

}  // namespace engine
