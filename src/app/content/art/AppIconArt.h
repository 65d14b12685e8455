#pragma once
// The game's icon: its tyrannosaurus on a meadow tile. Drawn by the same code as the
// game's pictures, for the window and, at build time, for the desktop's icon theme.
#include <string>
#include <vector>

#include "engine/render/SdlPtr.h"

namespace app {

/// The sizes of the desktop's icon theme ("hicolor"), pixels square.
inline const std::vector<int> kIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

/// The icon painted at `sizePx` square (straight alpha); null when it cannot be made.
[[nodiscard]] engine::SurfacePtr PaintAppIcon(int sizePx);

/// Writes DIR/hicolor/NxN/apps/chomp-arena.png for every size, making the folders.
/// Returns an error text, empty on success.
[[nodiscard]] std::string WriteIconTheme(const std::string& dir);

}  // namespace app
