#pragma once
// The floating joystick: it jumps to where the thumb lands and gives a unit direction.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
}

namespace player {

class JoystickController final : public engine::Component, public engine::PointerHandler {
public:
    engine::GameObject* joystick = nullptr;    // the knob (UI object)
    engine::GameObject* joystickBG = nullptr;  // the ring (UI object)
    /// A unit vector while dragging, (0, 0) when released; screen axes with y UP.
    engine::Vec2 joystickVec{};

    void Start() override;
    void PointerDown(engine::Vec2 screen);
    void Drag(engine::Vec2 screen);
    void PointerUp();

    // The joystick area's pointer events (this component sits on the area).
    void OnPointerDown(const engine::PointerData& pointer) override;
    void OnDrag(const engine::PointerData& pointer) override;
    void OnPointerUp(const engine::PointerData& pointer) override;

private:
    engine::Vec2 joystickTouchPos{};
    engine::Vec2 joystickOriginalPos{};
    float joystickRadius = 0.f;
};

}  // namespace player
