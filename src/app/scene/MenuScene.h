#pragma once
// The menu scene (build index 1): the title screen with its start button, the settings
// panel behind the gear, the random music and a strip kept free for the banner ad.
namespace engine {
class World;
}

namespace app {

struct GameData;

void BuildMenuScene(engine::World& world, const GameData& data);

}  // namespace app
