#pragma once
// The "Lv N" text of the level labels, capped at the top level of the chosen mode.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace core {

/// Shown top levels (counted from 1) of the normal and hard modes.
inline constexpr std::int32_t kNormalTopShown = 14;
inline constexpr std::int32_t kHardTopShown = 19;

/// "Lv " and the shown level (counted from 1), capped by the mode (2 normal, 3 hard; the
/// opening mode 1 has no cap). No text for any other mode: the label keeps what it had.
[[nodiscard]] inline std::optional<std::string> LevelLabel(std::int32_t mode, std::int32_t shown) {
    switch (mode) {
        case 1:
            return "Lv " + std::to_string(shown);
        case 2:
            return "Lv " + std::to_string(std::min(shown, kNormalTopShown));
        case 3:
            return "Lv " + std::to_string(std::min(shown, kHardTopShown));
        default:
            return std::nullopt;
    }
}

}  // namespace core
