#pragma once
// Shakes and flickers the dinosaur's picture when it is hurt or revived.
#include <vector>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace player {

class DinoShake final : public engine::Component {
  public:
    static constexpr float kShakeSeconds = 2.f;
    static constexpr float kShakeStrength = 0.1f;    // world units, every direction
    static constexpr int kShakeVibrato = 5;          // shakes per second
    static constexpr float kShakeRandomness = 45.f;  // degrees
    static constexpr float kFlickerSeconds = 0.1f;   // hidden this long each time

    /// Takes the dinosaur's picture and those below it (its glow).
    void Start() override;
    /// A 2 s position shake, strength 0.1 on both axes, 5 vibrations, fading out. A new
    /// shake first ends the running one where it began, so shakes never drift.
    void ShakeDinoPos();
    /// Hides the picture for 0.1 s of game time `count` times, showing it for a frame in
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
