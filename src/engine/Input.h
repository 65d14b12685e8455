#pragma once
// The pointer stream (mouse and touch are one stream, each finger by its id) in UI
// reference pixels (1080 x 1920, y down), and the keys of the keyboard and the gamepad,
// already mapped to what they mean to the game.
#include <array>
#include <cstddef>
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

/// What a key or pad button means: four directions (steering, or moving the focus between
/// buttons), the main button, back, and pause.
enum class Key : std::uint8_t { Up, Down, Left, Right, Confirm, Back, Pause };
inline constexpr std::size_t kKeyCount = 7;

/// Where the latest input came from: the last one used wins.
enum class Device : std::uint8_t { Pointer, Keyboard, Gamepad };

/// Presses made on behalf of keys (a focused button pressed with the keyboard) use this
/// pointer id; they do not count as pointer input.
inline constexpr std::int64_t kNavigationPointerId = -7;

class Input {
  public:
    void Push(const PointerEvent& e) {
        queued_.push_back(e);
        if (e.id != kNavigationPointerId) lastDevice_ = Device::Pointer;
    }
    /// A key or pad button went down or up (key repeats are not pushed).
    void PushKey(Key key, bool down, Device from);
    /// A direction pressed once without being held (a pad stick flicked past its
    /// threshold): moves the focus, steers nothing.
    void PushNavigation(Key direction, Device from);
    /// The pad's left stick, y up, each axis -1..1 with its dead zone already removed.
    void SetStick(Vec2 stick);
    /// Hands this frame's events to the dispatcher and updates the pointer states.
    [[nodiscard]] const std::vector<PointerEvent>& BeginFrame();
    struct Pointer {
        std::int64_t id;
        Vec2 position;
    };
    /// Pointers that are down now.
    [[nodiscard]] const std::vector<Pointer>& pointers() const { return down_; }
    [[nodiscard]] Vec2 lastPosition() const { return last_; }

    /// Went down at least once since the previous frame.
    [[nodiscard]] bool pressed(Key key) const { return pressed_[Index(key)]; }
    [[nodiscard]] bool held(Key key) const { return heldBy_[Index(key)] != 0; }
    /// The steering the keys or the pad ask for: a unit vector (world axes, y up), zero
    /// when nothing is held. Held keys come before the stick.
    [[nodiscard]] Vec2 steer() const;
    [[nodiscard]] Device lastDevice() const { return lastDevice_; }
    /// Forgets every held key and the stick (the window lost the keyboard).
    void ReleaseKeys();

  private:
    [[nodiscard]] static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    [[nodiscard]] static std::uint8_t Bit(Device from) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(from));
    }

    std::vector<PointerEvent> queued_;
    std::vector<PointerEvent> frame_;
    std::vector<Pointer> down_;
    Vec2 last_{};
    std::array<bool, kKeyCount> pressed_{};
    std::array<bool, kKeyCount> pressedQueued_{};
    std::array<std::uint8_t, kKeyCount> heldBy_{};  // one bit per device holding it
    Vec2 stick_{};
    Device lastDevice_ = Device::Pointer;
};

}  // namespace engine
