#pragma once
// The floating joystick: it jumps to where the thumb lands and gives a unit direction.
// It sits on the steering area of the HUD (a UI object with a RectTransform), whose
// pointer events it receives; the knob and the ring are UI objects placed in screen
// space (reference pixels, y down) wherever they sit in the hierarchy.
#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
}

namespace player {

class JoystickController final : public engine::Component, public engine::PointerHandler {
  public:
    /// The knob may leave the centre by this share of the ring's height.
    static constexpr float kRadiusShareOfRing = 0.25f;
    /// Below this drag length (reference pixels) the direction counts as none.
    static constexpr float kMinDragLength = 0.00001f;

    engine::GameObject* joystick = nullptr;    // scene setting: the knob (UI object)
    engine::GameObject* joystickBG = nullptr;  // scene setting: the ring (UI object)
    /// A unit vector while dragging, (0, 0) when released; screen axes with y UP, like
    /// world space.
    engine::Vec2 joystickVec{};
    /// Scene setting: the knob's and ring's Image alpha while nobody touches them
    /// (1 while touched), so the resting joystick does not hide the arena.
    float restAlpha = 1.f;

    void Start() override;
    /// Steers from the arrow keys, WASD, the pad's d-pad or stick while they were the
    /// last input used (the knob shows the way); touch takes over when it moves again.
    void Update() override;
    /// A steering area switched off mid-drag gets no release: it lets go itself.
    void OnDisable() override;
    /// Moves knob and ring to where the touch landed (screen position, y down).
    void PointerDown(engine::Vec2 screen);
    /// Sets the direction towards the pointer and keeps the knob within the radius.
    void Drag(engine::Vec2 screen);
    /// Stops the steering and puts the joystick back where it rests.
    void PointerUp();

    // The steering area's pointer events. The finger that took the stick keeps it: other
    // fingers landing on the area and lifting again change nothing.
    void OnPointerDown(const engine::PointerData& pointer) override;
    void OnDrag(const engine::PointerData& pointer) override;
    void OnPointerUp(const engine::PointerData& pointer) override;

    [[nodiscard]] engine::Vec2 touchPosition() const { return joystickTouchPos; }
    [[nodiscard]] engine::Vec2 restPosition() const { return joystickOriginalPos; }
    /// Reference pixels; known once the component started.
    [[nodiscard]] float radius() const { return joystickRadius; }

    /// The screen position (reference pixels, y down) of a UI object's pivot.
    [[nodiscard]] static engine::Vec2 ScreenPosition(const engine::GameObject& object);
    /// Moves a UI object so that its pivot lands on a screen position.
    static void SetScreenPosition(engine::GameObject& object, engine::Vec2 screen);

  private:
    void SetAlpha(float alpha) const;
    /// Keys and pad steer only while play runs: a popup takes their directions.
    [[nodiscard]] bool KeysMaySteer() const;

    engine::Vec2 joystickTouchPos{};
    engine::Vec2 joystickOriginalPos{};
    float joystickRadius = 0.f;
    bool started_ = false;  // the resting place is known
    bool dragging_ = false;      // a finger holds the joystick
    bool keysSteering_ = false;  // joystickVec comes from the keys or the pad
    std::optional<std::int64_t> holder_;  // the pointer steering, while one is
};

}  // namespace player
