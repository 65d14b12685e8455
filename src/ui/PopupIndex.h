#pragma once
// The fixed popup table of a run: every handler addresses its panel by this index.
#include <cstddef>

namespace ui {

enum class Popup : std::size_t {
    Dead = 0,          // revive offer with its countdown ring
    Breakthrough = 1,  // +3 levels for a rewarded video after a level-up
    Pause = 2,         // the idle countdown ran out
    Wheel = 3,         // the prize wheel that opens every run
    EndScreen = 4,     // the rank board
    Tutorial = 5,      // how to play, shown when play begins
    Reward = 6,        // the wheel's result
    BombOffer = 7,
    DoubleOffer = 8,
    StackOffer = 9,
    Resume = 10,      // the 3-2-1-GO countdown after a pause
    ChooseMode = 11,  // normal or hard, at level 9 as the player counts it
    Extra = 12,       // shown by the scene's own controls
};

/// The table holds exactly this many panels.
inline constexpr std::size_t kPopupCount = 13;

[[nodiscard]] constexpr std::size_t Index(Popup popup) {
    return static_cast<std::size_t>(popup);
}

}  // namespace ui
