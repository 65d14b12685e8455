#pragma once
// Owns the per-level player templates and puts the player into the arena.
#include <vector>

#include "core/Records.h"
#include "engine/Component.h"

namespace engine {
struct Prefab;
}

namespace player {

class PlayerSpawn final : public engine::Component {
public:
    static inline PlayerSpawn* Instance = nullptr;

    core::PlayerStatsSO* playerStats = nullptr;
    /// Entry i is the dinosaur of level i (19 entries).
    std::vector<const engine::Prefab*> spawnList;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Spawns entry playerLevel at the spawner's position with the appear effect.
    void SpawnPlayer();
    void HomeButton();
    void StackSpawn();

private:
    const engine::Prefab* startGameFX = nullptr;
};

}  // namespace player
