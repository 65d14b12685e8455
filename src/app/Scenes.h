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
/// The app opens on the menu until the loading scene has its content.
inline constexpr int kFirstScene = kMenuScene;

void RegisterScenes(engine::World& world, const GameData& data);

}  // namespace app
