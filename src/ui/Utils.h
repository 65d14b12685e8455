#pragma once
// Shared constants of the rank board.
#include <string_view>

namespace ui {

class Utils {
  public:
    /// The save-store key of the board (an int32).
    static constexpr std::string_view FILE_NAME_RANK = "rankSave";
};

}  // namespace ui
