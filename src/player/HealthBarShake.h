#pragma once
// Shakes and flickers the player's health bar when it is hurt or revived.
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace player {

class HealthBarShake final : public engine::Component {
public:
    void Start() override;
    /// A 2 s position shake along x, strength 0.05, 5 vibrations, fading out.
    void ShakeHealthBarPos();
    /// Hides the bar for 0.1 s `count` times; ends fully visible.
    void Flicker(int count);

private:
    engine::SpriteRenderer* sprite_ = nullptr;
};

}  // namespace player
