#pragma once
// The item spawner: a boost item drifts in every few seconds of game time during play,
// from one of the scene's spawn points.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
struct Prefab;
}  // namespace engine

namespace world {

class ItemController final : public engine::Component {
  public:
    static inline engine::Ref<ItemController> Instance;

    // Scene settings, both required once play begins.
    /// The kinds that can appear, each entry picked with equal chance (a kind listed
    /// twice comes twice as often). Must not be empty once Spawn runs.
    std::vector<const engine::Prefab*> itemPrefabs;
    /// Where items appear; their current world positions are used. Must not be empty.
    std::vector<engine::GameObject*> listSpawnPoint;

    engine::Vec2 randomPos{};     // the position last picked
    // Whole game seconds, drawn from [min, max) by Spawn (scene settings; required).
    std::int32_t firstSpawnMinSeconds = 0;
    std::int32_t firstSpawnMaxSeconds = 0;
    std::int32_t repeatMinSeconds = 0;
    std::int32_t repeatMaxSeconds = 0;

    float spawnTimeStart = 0.f;   // seconds before the first item, drawn by Spawn
    float spawnTimeRepeat = 0.f;  // seconds between items, drawn by Spawn
    float quaternion = 0.f;       // rotation of every item, degrees: the identity

    void Awake() override;
    void OnDestroy() override;

    /// Starts item spawning for the run on game time. Nothing cancels it; a further call
    /// adds another schedule beside the first.
    void Spawn();
    /// Picks a spawn point and keeps its position in randomPos.
    void RandomPos();
    /// Takes an item of a random kind from the pool at randomPos.
    void SpawnObj();
};

}  // namespace world
