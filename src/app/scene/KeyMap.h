#pragma once
// What the keyboard's keys and the gamepad's buttons and stick mean to the game; shared
// by the window and by the QA control protocol, so both drive the same mapping.
#include <SDL.h>

#include <optional>

#include "engine/Input.h"
#include "engine/Math.h"

namespace app {

/// Arrows and WASD: directions; Space and Enter: the main button; Escape: back.
/// Alt+Enter is the fullscreen toggle, not a key of the game.
[[nodiscard]] std::optional<engine::Key> KeyFor(SDL_Keycode key, Uint16 modifiers);
/// D-pad: directions; A: the main button; B: back; Start: pause.
[[nodiscard]] std::optional<engine::Key> PadButtonFor(SDL_GameControllerButton button);

/// The left stick: steering past a small dead zone, and one focus move each time it is
/// pushed past the flick threshold in a direction.
class PadStick {
  public:
    static constexpr float kDeadZone = 0.25f;  // of full deflection
    static constexpr float kFlick = 0.6f;
    static constexpr float kRelease = 0.35f;  // back under this, a new flick may come

    void Axis(SDL_GameControllerAxis axis, Sint16 value, engine::Input& input);

  private:
    void Flick(float value, engine::Key negative, engine::Key positive, int& latched,
               engine::Input& input) const;

    engine::Vec2 stick_{};  // y up
    int latchedX_ = 0;      // -1, 0 or 1: the direction flicked and not yet released
    int latchedY_ = 0;
};

}  // namespace app
