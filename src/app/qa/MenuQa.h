#pragma once
// The menu's fields of the QA control protocol's state:
//   music:    the playlist clip playing now (null when none)
//   settings: {"soundMuted", "musicMuted", "hapticsEnabled"}
namespace engine {
class QaHooks;
}

namespace app {

void RegisterMenuQa(engine::QaHooks& hooks);

}  // namespace app
