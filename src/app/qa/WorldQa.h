#pragma once
// The enemies' fields of the QA control protocol:
//   state.enemies  [{level, position [x, y], direction "left"|"right"}] active enemies
//   state.spawner  {isEventSpawn, warningShown, bands [...], events [...], bursts [...]}
//                  (the director's routines running now, by name)
//   state.effects  [{name, position [x, y], scale [x, y]}] effects made since the last state
namespace engine {
class QaHooks;
class World;
}  // namespace engine

namespace app {

void RegisterWorldQa(engine::QaHooks& hooks, engine::World& world);

}  // namespace app
