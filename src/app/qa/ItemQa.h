#pragma once
// The boost items' fields and commands of the QA control protocol:
//   state: items (active items: kind, position, scale), timers (the two timer bars' fills)
//   {"cmd":"spawn","what":"item","kind":"bomb"|"double"|"stack","x":X,"y":Y}
// Other "spawn" requests go on to the spawn command registered before this one.
namespace engine {
class QaHooks;
class World;
}  // namespace engine

namespace app {

struct GameData;

/// Call after the game's own hooks are registered (it extends their "spawn").
void RegisterItemQa(engine::QaHooks& hooks, engine::World& world, const GameData& data);

}  // namespace app
