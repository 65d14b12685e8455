#pragma once
// The 19 enemy templates, one per level: the same species as the player's dinosaur of
// that level, facing left as drawn (enemies from the left half mirror themselves).
#include <vector>

namespace engine {
class Resources;
struct Prefab;
}

namespace app {

struct GameData;

/// Registers the templates ("Enemy_0".."Enemy_18") in the world's `resources` and returns
/// them, entry i for level i. Every call registers them again in place (they keep their
/// addresses): the instances built from then on read this call's `data`, which must
/// outlive them.
[[nodiscard]] std::vector<const engine::Prefab*> MakeEnemyPrefabs(engine::Resources& resources,
                                                                  const GameData& data);

}  // namespace app
