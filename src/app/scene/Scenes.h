#pragma once
// The three scenes by build index and what each one holds.
namespace engine {
class World;
}

namespace app {

struct GameData;

inline constexpr int kLoadingScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kGameScene = 2;
inline constexpr int kFirstScene = kLoadingScene;

void RegisterScenes(engine::World& world, const GameData& data);

}  // namespace app
