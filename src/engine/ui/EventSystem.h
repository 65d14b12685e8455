#pragma once
// Remembers which UI handler holds each pointer between frames (see UiEvents.h).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class EventSystem : public Component {
  public:
    static constexpr const char* kObjectName = "EventSystem";

    /// The world's event system, created (and kept across scene loads) when missing.
    [[nodiscard]] static EventSystem& For(World& world);

    void Dispatch(const std::vector<PointerEvent>& events);
    [[nodiscard]] bool IsTaken(std::int64_t pointerId) const {
        return presses_.contains(pointerId);
    }

  private:
    struct Press {
        Ref<Component> handler;  // none: swallowed by an element without a handler
        Vec2 pressPosition;
    };
    void Down(const PointerEvent& e);
    void Move(const PointerEvent& e);
    void Up(const PointerEvent& e);
    /// While the world is suspended: presses outside its foreground end without a click.
    void CancelSuspended();
    [[nodiscard]] bool ReachesForeground(const PointerEvent& e) const;
    [[nodiscard]] PointerHandler* Live(const Press& press) const;

    std::map<std::int64_t, Press> presses_;
};

}  // namespace engine
