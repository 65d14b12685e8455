#pragma once
// The run flow's fields of the QA "state" reply:
//   wheel:    {"spinning", "angle" (degrees clockwise), "chosen": {"index","label","amount"}
//              or null before the spin}, or null when the scene has no wheel
//   deadTime: {"deadTime" (seconds left), "fill" (the ring, 0..1)}, or null
// Buttons need no command of their own: "tap" presses them by object name.
namespace engine {
class QaHooks;
class World;
}  // namespace engine

namespace app {

void RegisterRunFlowQa(engine::QaHooks& hooks, engine::World& world);

}  // namespace app
