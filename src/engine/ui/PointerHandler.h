#pragma once
// What a UI component implements to receive the pointer (see UiEvents.h for routing).
#include <cstdint>

#include "engine/Math.h"

namespace engine {

/// One pointer's state in reference pixels (y down).
struct PointerData {
    std::int64_t id = 0;  // 0 for the mouse, finger ids otherwise
    Vec2 position;        // where the pointer is now
    Vec2 pressPosition;   // where it went down
};

/// Mixed into a Component. A handler that took a pointer's Down gets every Drag and the
/// Up of that pointer, and a Click when the Up lands on it again.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerData& /*pointer*/) {}
    virtual void OnDrag(const PointerData& /*pointer*/) {}
    virtual void OnPointerUp(const PointerData& /*pointer*/) {}
    virtual void OnPointerClick(const PointerData& /*pointer*/) {}
};

}  // namespace engine
