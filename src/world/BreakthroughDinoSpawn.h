#pragma once
// The breakthrough popup's dinosaur: the level three above the player's, capped at the
// chosen mode's top level.
#include <cstdint>
#include <vector>

#include "core/LevelJumps.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace core {
class GameManager;
struct PlayerStatsSO;
}  // namespace core

namespace world {

class BreakthroughDinoSpawn final : public engine::Component {
  public:
    static constexpr std::int32_t kBreakthroughLevels = core::kBreakthroughLevels;

    // Scene settings.
    std::vector<engine::GameObject*> m_DinoSpawnList;  // entry i shows level i's dinosaur
    core::PlayerStatsSO* playerStats = nullptr;

    engine::Ref<core::GameManager> gameManager;  // GameManager::Instance at creation
    std::int32_t level = 0;                    // playerLevel + 3, set when the popup opens

    void Awake() override;
    /// Sets `level`; the entry shows at the end of the frame.
    void OnEnable() override;
    void OnDisable() override;

    /// The entry shown for `level` in `mode`: capped at 18 in the hard mode, at 13 in the
    /// normal mode, uncapped otherwise.
    [[nodiscard]] static std::int32_t Entry(std::int32_t level, std::int32_t mode);

  private:
    engine::Routine ShowAtEndOfFrame();
    void SetShown(bool shown) const;
};

}  // namespace world
