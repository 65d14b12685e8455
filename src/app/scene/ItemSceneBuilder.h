#pragma once
// The game scene's boost items: the item spawner's kinds and spawn points, the bomb
// area's trigger and removal rules, the two timer bars' fills and the HUD's boost
// buttons, which open the matching offers.
namespace engine {
class World;
}
namespace core {
class GameManager;
struct PlayerStatsSO;
}  // namespace core
namespace world {
class ItemController;
}

namespace app {

struct GameData;
struct HudRefs;

/// Call after the HUD, the run controller (with its bomb area object) and the item
/// spawner exist, before they are activated. `data` and `stats` must outlive the scene.
void BuildItemScene(engine::World& world, const GameData& data, core::PlayerStatsSO& stats,
                    core::GameManager& gameManager, const HudRefs& hud,
                    world::ItemController& items);

}  // namespace app
