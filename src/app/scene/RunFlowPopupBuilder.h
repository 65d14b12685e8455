#pragma once
// The content of the run's opening and end panels: the prize wheel (3), its reward (6),
// the dead popup (0) and the end screen's frame (4). The panels themselves come from
// BuildPopups; this fills them and the buttons of PopupRefs.
namespace engine {
class World;
}
namespace core {
class GameManager;
struct PlayerStatsSO;
}  // namespace core
namespace platform {
class SpinWheel;
}
namespace ui {
class DeadTimePopup;
class PopupManager;
}  // namespace ui

namespace app {

struct PopupRefs;
struct WheelData;

struct RunFlowRefs {
    platform::SpinWheel* prizeWheel = nullptr;
    ui::DeadTimePopup* deadTimePopup = nullptr;
};

/// Also defines the wheel's pictures for `wheel`'s pieces and adds the medium-rectangle
/// companions to the dead and pause popups. `stats` and `gameManager` must outlive the
/// panels.
[[nodiscard]] RunFlowRefs BuildRunFlowPopups(engine::World& world, PopupRefs& refs,
                                             const WheelData& wheel, core::PlayerStatsSO& stats,
                                             core::GameManager& gameManager);

/// Hands the wheel and the ring to the controller (before it is activated).
void ConnectRunFlow(const RunFlowRefs& refs, ui::PopupManager& manager);

}  // namespace app
