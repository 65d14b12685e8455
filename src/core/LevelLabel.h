#pragma once
// The "Lv N" text of the level labels, capped at the top level of the chosen mode.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/RunMode.h"

namespace core {

/// "Lv " and the shown level (counted from 1), capped by the mode's top (the opening mode
/// has none). No text for an unknown mode: the label keeps what it had.
[[nodiscard]] inline std::optional<std::string> LevelLabel(std::int32_t mode, std::int32_t shown) {
    if (!IsMode(mode, RunMode::Opening) && !ModeTopLevel(mode)) return std::nullopt;
    // Shown levels count from 1: the cap is the top level + 1.
    return "Lv " + std::to_string(CapToModeTop(shown - 1, mode) + 1);
}

}  // namespace core
