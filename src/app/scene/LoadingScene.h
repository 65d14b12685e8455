#pragma once
// The loading scene (build index 0): the game's title over the meadow, a big dinosaur and
// a progress bar that a little one runs along; then the menu. It also brings up the
// components that keep themselves until the app ends: the social service and the
// reminder schedule.
namespace engine {
class World;
}

namespace app {

struct GameData;

void BuildLoadingScene(engine::World& world, const GameData& data);

}  // namespace app
