#pragma once
// Where a dinosaur picture's figure begins: the species differ a lot in height, and what
// sits on the head (the health bar, the threat badge) should sit on this one's head.
#include <string>

namespace app {

/// Rows of transparent space above the figure in a picture (0 when it cannot be read).
[[nodiscard]] int FigureTopPx(const std::string& picture);

}  // namespace app
