#pragma once
// The dead popup's dinosaur: the player's current level, shown while the popup is up.
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace core {
struct PlayerStatsSO;
}

namespace world {

class DeadDinoSpawn final : public engine::Component {
  public:
    // Scene settings.
    std::vector<engine::GameObject*> spawnList;  // entry i shows level i's dinosaur
    core::PlayerStatsSO* playerStats = nullptr;

    /// Hides every entry.
    void Awake() override;
    /// Shows the entry of the current level.
    void OnEnable() override;
    /// Hides the entry of the level of that moment.
    void OnDisable() override;
};

}  // namespace world
