#pragma once
// Which of the arena's layers make contacts: only the pairs a rule of the game uses.
namespace engine {
class Physics;
}

namespace app {

/// The player meets enemies and items, enemies meet the spawner's walls and the bomb
/// area; nothing else on these layers touches (enemy with enemy above all, which would
/// cost a contact for every overlapping pair). The flip walls are only probed by rays.
void SetArenaCollisionLayers(engine::Physics& physics);

}  // namespace app
