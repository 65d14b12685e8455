#pragma once
// Shakes and flickers the dinosaur's picture when it is hurt or revived.
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace player {

class DinoShake final : public engine::Component {
public:
    void Start() override;
    /// A 2 s position shake, strength 0.1 on both axes, 5 vibrations, fading out.
    void ShakeDinoPos();
    /// Hides the picture for 0.1 s `count` times; ends fully visible.
    void Flicker(int count);

private:
    engine::SpriteRenderer* sprite_ = nullptr;
};

}  // namespace player
