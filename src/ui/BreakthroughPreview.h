#pragma once
// The breakthrough popup's two dinosaurs: the one just reached and the one three levels
// up (capped at the chosen mode's top level). Set each time the popup opens.
#include <cstdint>
#include <string>
#include <vector>

#include "core/LevelJumps.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}
namespace core {
class GameManager;
struct PlayerStatsSO;
}  // namespace core

namespace ui {

class BreakthroughPreview final : public engine::Component {
  public:
    /// Levels a breakthrough adds.
    static constexpr std::int32_t kBreakthroughLevels = core::kBreakthroughLevels;

    // Scene settings.
    core::PlayerStatsSO* playerStats = nullptr;
    engine::Ref<core::GameManager> gameManager;
    std::vector<std::string> sprites;  // entry i: level i's dinosaur picture
    engine::Image* imageFrom = nullptr;
    engine::Image* imageTo = nullptr;

    void OnEnable() override;

    /// The level (counted from 0) a breakthrough reaches from `level` in `mode`.
    [[nodiscard]] static std::int32_t TargetLevel(std::int32_t level, std::int32_t mode);

  private:
    [[nodiscard]] const std::string& Sprite(std::int32_t level) const;
};

}  // namespace ui
