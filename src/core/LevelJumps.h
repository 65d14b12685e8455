#pragma once
// The level jumps of the two boosts that skip levels. They stay rules in code: the texts
// that offer them ("+3 levels", "GIANT +10") say these numbers.
#include <cstdint>

namespace core {

/// Levels a taken breakthrough adds (capped by the mode).
inline constexpr std::int32_t kBreakthroughLevels = 3;
/// Levels the stacked-EXP giant stands above the player (capped by the mode).
inline constexpr std::int32_t kGiantLevels = 10;

}  // namespace core
