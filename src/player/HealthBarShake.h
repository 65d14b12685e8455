#pragma once
// Shakes and flickers the player's health bar when it is hurt or revived.
#include <vector>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace player {

class HealthBarShake final : public engine::Component {
  public:
    static constexpr float kShakeSeconds = 2.f;
    static constexpr float kShakeStrength = 0.05f;  // world units, along x only
    static constexpr int kShakeVibrato = 5;         // shakes per second
    static constexpr float kFlickerSeconds = 0.1f;  // hidden this long each time

    /// Takes the bar's pictures: its own and its pips'.
    void Start() override;
    /// A 2 s harmonic shake along x, strength 0.05, 5 vibrations, fading out. A new
    /// shake first ends the running one where it began.
    void ShakeHealthBarPos();
    /// Hides the bar for 0.1 s of game time `count` times, showing it for a frame in
    /// between; ends fully visible (about half a second for 5).
    void Flicker(int count);

  private:
    void SetAlpha(float alpha);
    void FindSprites();

    std::vector<engine::SpriteRenderer*> sprites_;
    bool found_ = false;
    engine::Tween shake_;
};

}  // namespace player
