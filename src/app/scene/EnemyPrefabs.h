#pragma once
// The 19 enemy templates, one per level: the same species as the player's dinosaur of
// that level, facing left as drawn (enemies from the left half mirror themselves).
#include <vector>

namespace engine {
struct Prefab;
}

namespace app {

struct GameData;

/// Built once; the templates live until the app ends.
[[nodiscard]] const std::vector<const engine::Prefab*>& MakeEnemyPrefabs(const GameData& data);

}  // namespace app
