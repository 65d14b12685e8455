#pragma once
// Shakes and flickers the dinosaur's picture when it is hurt or revived.
#include "engine/Tween.h"
#include "player/SpriteFlicker.h"

namespace engine {
class SpriteRenderer;
}

namespace player {

class DinoShake final : public SpriteFlicker {
  public:
    static constexpr float kShakeSeconds = 2.f;
    static constexpr float kShakeStrength = 0.1f;    // world units, every direction
    static constexpr int kShakeVibrato = 5;          // shakes per second
    static constexpr float kShakeRandomness = 45.f;  // degrees

    /// A 2 s position shake, strength 0.1 on both axes, 5 vibrations, fading out. A new
    /// shake first ends the running one where it began, so shakes never drift.
    void ShakeDinoPos();

  private:
    engine::Tween shake_;
};

}  // namespace player
