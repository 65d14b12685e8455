#pragma once
// A boost's timer bar (double EXP or stacked EXP): full whenever it is shown, it empties
// over the boost's nominal length of game time while the boost runs, and stands still
// while the game is frozen.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}
namespace core {
class GameManager;
}

namespace world {

class BoostTimeBar final : public engine::Component {
  public:
    enum class Boost { DoubleExp, StackExp };

    // Scene settings, all required.
    engine::Ref<core::GameManager> gameManager;
    engine::Image* image = nullptr;  // a filled image; its fill runs 0..1
    Boost boost = Boost::DoubleExp;

    float duration = 0.f;  // seconds, read from the run controller when shown
    static constexpr float defaultValue = 1.f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    [[nodiscard]] bool Running() const;
};

}  // namespace world
