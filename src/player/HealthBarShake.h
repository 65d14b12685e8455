#pragma once
// Shakes and flickers the player's health bar when it is hurt or revived.
#include "engine/Tween.h"
#include "player/SpriteFlicker.h"

namespace engine {
class SpriteRenderer;
}

namespace player {

class HealthBarShake final : public SpriteFlicker {
  public:
    static constexpr float kShakeSeconds = 2.f;
    static constexpr float kShakeStrength = 0.05f;  // world units, along x only
    static constexpr int kShakeVibrato = 5;         // shakes per second

    /// A 2 s harmonic shake along x, strength 0.05, 5 vibrations, fading out. A new
    /// shake first ends the running one where it began.
    void ShakeHealthBarPos();

  private:
    engine::Tween shake_;
};

}  // namespace player
