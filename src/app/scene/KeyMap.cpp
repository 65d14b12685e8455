/*
 * Translates SDL keyboard and gamepad input into the game's own keys. KeyFor and PadButtonFor are
 * stateless lookups that return nullopt for whatever the game does not use. PadStick keeps state
 * between calls, because each event carries one axis: it feeds the combined stick vector to the
 * input and turns strong pushes into single navigation steps.
 */
#include "app/scene/KeyMap.h"

#include <cmath>

namespace app {

namespace {
constexpr float kAxisScale = 32767.f;
}

std::optional<engine::Key> KeyFor(SDL_Keycode key, Uint16 modifiers) {
    using engine::Key;
    switch (key) {
        case SDLK_UP:
        case SDLK_w:
            return Key::Up;
        case SDLK_DOWN:
        case SDLK_s:
            return Key::Down;
        case SDLK_LEFT:
        case SDLK_a:
            return Key::Left;
        case SDLK_RIGHT:
        case SDLK_d:
            return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Applies to both Enter keys; Space below confirms whatever the modifiers.
            if (modifiers & KMOD_ALT) return std::nullopt;
            return Key::Confirm;
        case SDLK_SPACE:
            return Key::Confirm;
        case SDLK_ESCAPE:
            return Key::Back;
        default:
            return std::nullopt;
    }
}

std::optional<engine::Key> PadButtonFor(SDL_GameControllerButton button) {
    using engine::Key;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Confirm;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Pause;
        default:
            return std::nullopt;
    }
}

void PadStick::Axis(SDL_GameControllerAxis axis, Sint16 raw, engine::Input& input) {
    using engine::Key;
    // The negative side of Sint16 reaches one step further: -32768 / 32767 is just under -1, so it
    // is clamped.
    const float value = std::fmax(-1.f, static_cast<float>(raw) / kAxisScale);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stick_.x = value;
        Flick(value, Key::Left, Key::Right, latchedX_, input);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stick_.y = -value;  // the pad's y grows downward
        Flick(value, Key::Up, Key::Down, latchedY_, input);
    } else {
        return;
    }
    // The dead zone is round, measured on both axes together: (0.2, 0.2) has length 0.28 and
    // steers, while (0.2, 0) gives zero.
    const float length = std::sqrt(stick_.x * stick_.x + stick_.y * stick_.y);
    input.SetStick(length > kDeadZone ? stick_ : engine::Vec2{});
}

// Two thresholds stop a trembling stick from repeating. A push to 0.7 sends one move and latches;
// falling to 0.5 and returning to 0.7 sends nothing; dropping under 0.35 releases the latch. A
// jump straight to -0.7 sends the opposite move at once, because the latched side differs.
void PadStick::Flick(float value, engine::Key negative, engine::Key positive, int& latched,
                     engine::Input& input) const {
    if (std::abs(value) < kRelease) {
        latched = 0;
        return;
    }
    const int side = value > 0.f ? 1 : -1;
    if (std::abs(value) < kFlick || latched == side) return;
    latched = side;
    input.PushNavigation(side > 0 ? positive : negative, engine::Device::Gamepad);
}

}  // namespace app
