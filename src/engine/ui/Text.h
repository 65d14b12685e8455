#pragma once
// A UI label drawn with SDL_ttf in DejaVu Sans Bold.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/SdlPtr.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Renderer;
struct UiState;

/// Fits its box (the object's RectTransform): lines wrap at spaces to the box width,
/// and when the text is still too tall (or one word too wide) the font shrinks down to
/// minFontSize. The painted label is cached and re-made only when the text, size,
/// colour (alpha excluded: fades cost nothing), outline or box size change.
class Text : public Component {
  public:
    std::string text;   // UTF-8; '\n' starts a new line
    int fontSize = 48;  // pixels
    int minFontSize = 12;
    Color color = Color::White();
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Color outlineColor = Color::Black();
    int outlineWidth = 0;  // pixels
    bool raycastTarget = false;

    void Draw(Renderer& renderer, const UiState& state);
    /// The font size after fitting the current box (0 when nothing is drawn).
    [[nodiscard]] int fittedFontSize();

  private:
    struct Key {
        std::string text;
        int fontSize = 0, minFontSize = 0, outlineWidth = 0;
        Color rgb, outline;
        HorizontalAlign align = HorizontalAlign::Center;
        Vec2 box;
        std::uint64_t fonts = 0;
        bool operator==(const Key&) const = default;
    };
    [[nodiscard]] Key CurrentKey() const;
    /// Whether what is painted still matches, without copying the text.
    [[nodiscard]] bool Unchanged() const;
    void Refresh();

    Key key_;
    bool built_ = false;
    TextLayout layout_;
    SurfacePtr surface_;
    std::uint64_t uploadId_ = 0;
};

}  // namespace engine
