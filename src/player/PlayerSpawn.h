#pragma once
// Owns the per-level player templates and puts the player into the arena.
#include <cstdint>
#include <vector>

#include "core/LevelJumps.h"
#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
struct Prefab;
}

namespace player {

class PlayerSpawn final : public engine::Component {
  public:
    static inline engine::Ref<PlayerSpawn> Instance;
    /// The giant of the stacked-EXP phase is this many levels above the player.
    static constexpr std::int32_t kStackLevels = core::kGiantLevels;

    // Scene settings, both required.
    core::PlayerStatsSO* playerStats = nullptr;
    /// Entry i is the dinosaur of level i (19 entries; an entry may be null).
    std::vector<const engine::Prefab*> spawnList;

    void Awake() override;
    /// Loads the appear effect ("Fx_appear") each time.
    void OnEnable() override;
    void OnDestroy() override;

    /// Spawns entry playerLevel at the spawner's position with the appear effect.
    void SpawnPlayer();
    /// Sends the live player object back to the pool (no caller in the game's rules).
    void HomeButton();
    /// Spawns the entry kStackLevels above playerLevel (no caller in the game's rules).
    void StackSpawn();

  private:
    /// Spawns spawnList[level] at the spawner; false (and a warning) for a missing entry.
    bool SpawnLevel(std::int32_t level);

    const engine::Prefab* startGameFX = nullptr;
};

}  // namespace player
