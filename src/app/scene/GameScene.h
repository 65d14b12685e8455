#pragma once
// The game scene (build index 2): what an editor would hold, in the order the rules need.
namespace engine {
class World;
}

namespace app {

struct GameData;

void BuildGameScene(engine::World& world, const GameData& data);

}  // namespace app
