#pragma once
// Shared constants of the rank board.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ui {

class Utils {
  public:
    /// The save-store key of the board (an int32).
    static constexpr std::string_view FILE_NAME_RANK = "rankSave";
    /// The very first board's starting rank is drawn from [START_RANK_MIN, START_RANK_MAX);
    /// every later board starts at START_RANK_MAX.
    static constexpr std::int32_t START_RANK_MIN = 500;
    static constexpr std::int32_t START_RANK_MAX = 1000;
    static constexpr std::size_t kNameCount = 257;
    /// The rivals' given names, upper case. "ROWAN" stands twice (133 and 228), so it is
    /// drawn twice as often as any other.
    static const std::array<std::string_view, kNameCount> NAMES;
};

}  // namespace ui
