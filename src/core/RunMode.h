#pragma once
// The run's modes (the values of GameManager::Mode) and the levels they end at. Levels
// count from 0; the player sees level + 1, so the normal top "Lv 14" is level 13.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/Records.h"

namespace core {

enum class RunMode : std::int32_t {
    Opening = 1,  // until the mode choice
    Normal = 2,   // won by completing kNormalTopLevel
    Hard = 3,     // won by completing kHardTopLevel
};

inline constexpr std::int32_t kNormalTopLevel = 13;
inline constexpr std::int32_t kHardTopLevel = kTopLevel;
/// The mode choice comes once the level reaches this (outside a giant phase).
inline constexpr std::int32_t kChooseModeLevel = 8;

[[nodiscard]] constexpr std::int32_t ModeValue(RunMode mode) {
    return static_cast<std::int32_t>(mode);
}
[[nodiscard]] constexpr bool IsMode(std::int32_t mode, RunMode which) {
    return mode == ModeValue(which);
}

/// The top level of the normal and hard modes; none in the opening mode (or an unknown one).
[[nodiscard]] constexpr std::optional<std::int32_t> ModeTopLevel(std::int32_t mode) {
    if (IsMode(mode, RunMode::Normal)) return kNormalTopLevel;
    if (IsMode(mode, RunMode::Hard)) return kHardTopLevel;
    return std::nullopt;
}

/// The level, held at the mode's top when the mode has one.
[[nodiscard]] constexpr std::int32_t CapToModeTop(std::int32_t level, std::int32_t mode) {
    const std::optional<std::int32_t> top = ModeTopLevel(mode);
    return top ? std::min(level, *top) : level;
}

/// The level at which a run of the mode is won: one past its top; none in the opening mode.
[[nodiscard]] constexpr std::optional<std::int32_t> WinLevel(std::int32_t mode) {
    const std::optional<std::int32_t> top = ModeTopLevel(mode);
    return top ? std::optional<std::int32_t>(*top + 1) : std::nullopt;
}

}  // namespace core
