#pragma once
// QA of the keyboard and the gamepad: keys and pad buttons by their names, through the
// same mapping as the window, and what the focus shows.
//   {"cmd":"key","key":"Space","action":"press"|"down"|"up"}     (SDL key names)
//   {"cmd":"pad","button":"a","action":"press"|"down"|"up"}      (SDL button names)
//   {"cmd":"pad","axis":"leftx"|"lefty","value":-1..1}
//   state: "input" {lastDevice, steer, focused (a button's name or null), highlight}
namespace engine {
class QaHooks;
class World;
}  // namespace engine

namespace app {

void RegisterInputQa(engine::QaHooks& hooks, engine::World& world);

}  // namespace app
