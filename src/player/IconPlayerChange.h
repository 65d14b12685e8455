#pragma once
// The two dinosaur icons of the HUD: the current level's and the next one's. At the top
// level of the chosen mode both show the top dinosaur.
#include <cstdint>
#include <string>
#include <vector>

#include "core/LevelJumps.h"
#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}
namespace core {
class GameManager;
}

namespace player {

class IconPlayerChange final : public engine::Component {
  public:
    /// Levels a breakthrough adds.
    static constexpr std::int32_t kBreakthroughLevels = core::kBreakthroughLevels;

    core::PlayerStatsSO* playerStats = nullptr;  // scene setting
    std::vector<std::string> sprites;     // scene setting: entry i, level i's picture (19 entries)
    engine::Image* imageLeft = nullptr;   // scene setting: the current dinosaur
    engine::Image* imageRight = nullptr;  // scene setting: the next one

    /// Finds the run controller and shows the current level's icons.
    void Start() override;
    /// Follows the level every frame.
    void Update() override;
    /// Shows the current level's icons (the argument is not consulted).
    void ChangeImage(std::int32_t level);
    /// Shows the icons of the level a breakthrough reaches (until the next frame's step).
    void ChangeImageBreakthrough();

  private:
    /// Left and right icons for a player at `level` in the current mode.
    void ShowFor(std::int32_t level);
    void Show(engine::Image* image, std::int32_t entry) const;

    engine::Ref<core::GameManager> gameManager;
};

}  // namespace player
