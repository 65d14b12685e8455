#pragma once
// Hides and shows every sprite of an object and its children in short blinks; the base
// of the dinosaur's and the health bar's shakes.
#include <vector>

#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace player {

class SpriteFlicker : public engine::Component {
  public:
    static constexpr float kFlickerSeconds = 0.1f;  // hidden this long each time

    /// Takes the sprites of this object and those below it, hidden ones included.
    void Start() override;
    /// Hides the sprites for 0.1 s of game time `count` times, showing them for a frame in
    /// between; ends fully visible (about half a second for 5).
    void Flicker(int count);

  private:
    void SetAlpha(float alpha);
    void FindSprites();

    std::vector<engine::SpriteRenderer*> sprites_;
    bool found_ = false;
};

}  // namespace player
