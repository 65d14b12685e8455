#pragma once
// The stacked-EXP timer bar: full whenever it is shown, it empties over the boost's
// nominal length of game time while stacked EXP runs, and stands still while the game
// is frozen.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}
namespace core {
class GameManager;
}

namespace world {

class StackExpTime final : public engine::Component {
  public:
    // Scene settings.
    engine::Ref<core::GameManager> gameManager;
    engine::Image* Image = nullptr;  // a filled image; its fill runs 0..1

    float buffTime = 0.f;  // seconds, read from the run controller when shown
    static constexpr float defaultValue = 1.f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace world
