#pragma once
// The enemies' side of the game scene: the spawn points just outside the left and right
// edges of the view, the "Wall" triggers beyond them that take enemies off at the end of
// their path, and the event warning sign.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace core {
class GameManager;
class PopupState;
struct PlayerStatsSO;
}  // namespace core
namespace world {
class EnemySpawner;
}

namespace app {

struct GameData;
struct SpawnerData;

struct WorldRefs {
    std::vector<engine::GameObject*> spawnPoints;  // left side first, bottom to top
    engine::GameObject* warningSign = nullptr;     // hidden until an event shows it
};

/// Builds "EnemyPath" (the spawn points "SpawnLeft<i>"/"SpawnRight<i>" and the walls
/// "EnemyWallLeft"/"EnemyWallRight", tagged "Wall"), which follows the main camera's zoom,
/// and the canvas "Warning" with the pulsing sign "WarningSign". While the camera zooms
/// out, the path takes the size of the view for the player's level in `stats` (by
/// `cameraSizeByLevel`) at once.
[[nodiscard]] WorldRefs BuildWorld(engine::World& world, const SpawnerData& data,
                                   const std::vector<float>& cameraSizeByLevel,
                                   const core::PlayerStatsSO& stats);

/// The director's settings: its references, the enemy kinds by level, the spawn points
/// and its table.
void ConnectSpawner(world::EnemySpawner& spawner, const WorldRefs& refs, const GameData& data,
                    core::GameManager& game, core::PopupState& popups,
                    const core::PlayerStatsSO& stats);

}  // namespace app
