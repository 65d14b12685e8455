#pragma once
// The game's own fields and commands of the QA control protocol:
//   state: game, popup, player, stage, popups, camera, joystick, enemies (+ journals)
//   {"cmd":"spawn","what":"enemy","level":L,"x":X,"y":Y}
//   {"cmd":"set","target":"player"|"GameManager","fields":{...}}
//   {"cmd":"ads","rewarded":"available"|"unavailable"}
namespace engine {
class QaHooks;
class World;
}  // namespace engine

namespace app {

struct GameData;

void RegisterGameQa(engine::QaHooks& hooks, engine::World& world, const GameData& data);

}  // namespace app
