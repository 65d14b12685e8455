#pragma once
// The popup controller's public flags and notifications. The controller itself (with
// every popup handler) lives with the screens; the game rules below it read and write
// these through PopupState::Instance, which is the same object.
#include <cstdint>
#include <limits>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace core {

class PopupState : public engine::Component {
  public:
    /// The live popup controller; null when none.
    static inline engine::Ref<PopupState> Instance;

    // Raised without arguments; subscribers join while active (see each subscriber).
    static inline engine::Notification OnChange;          // a breakthrough choice closed
    static inline engine::Notification DoubleBuffActive;  // the double-EXP offer was taken
    static inline engine::Notification OnAfterRevive;     // the player was revived
    static inline engine::Notification OnAfterLevelUp;    // a breakthrough choice closed

    bool isBreakthrough = false;     // taken; consumed by the player
    bool isNotBreakthrough = false;  // declined; consumed by the player
    bool isPause = false;            // the pause popup is wanted
    bool isPopupShow = false;        // some popup is up: the world freezes
    bool isSpin = true;              // the prize wheel must show
    bool isReplay = false;           // the run ends by a replay
    /// The idle countdown, seconds; positive infinity while a popup is up.
    float time = std::numeric_limits<float>::infinity();
    std::int32_t reward = 0;  // levels won on the prize wheel
    /// The idle countdown's start value, game seconds (required tuning: the data file's
    /// "popups.idleSeconds").
    float timeDefault = 0.f;

    /// `time` = timeDefault (a scene binding may call it on player input).
    void PopupResetTime() { time = timeDefault; }
};

}  // namespace core
