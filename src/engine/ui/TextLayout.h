#pragma once
// Breaking a label into lines that fit a box, and painting those lines with SDL_ttf.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SdlPtr.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int fontSize = 48;     // pixels
    int minFontSize = 12;  // the fit never shrinks below this
    int outlineWidth = 0;  // pixels around every glyph
    Color color = Color::White();
    Color outlineColor = Color::Black();
    HorizontalAlign align = HorizontalAlign::Center;
};

struct TextLayout {
    int fontSize = 0;
    std::vector<std::string> lines;
    Vec2 size;  // of the painted block, outline included, in pixels
};

/// Fits text into a box (pixels): lines break at '\n' and wrap at spaces to the box
/// width; when the block is still too tall or a word too wide, the font shrinks step by
/// step down to minFontSize. A box under 1 px on a side is not fitted (no wrap, no
/// shrink). Nullopt when the text is empty or the font cannot be opened.
[[nodiscard]] std::optional<TextLayout> FitText(std::string_view text, const TextStyle& style,
                                                Vec2 box);

/// Paints the lines, each aligned within the block, outline under the fill. Null when
/// SDL_ttf cannot render.
[[nodiscard]] SurfacePtr PaintText(const TextLayout& layout, const TextStyle& style);

}  // namespace engine
