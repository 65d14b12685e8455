/*
 * Keeps the label as a painted bitmap and draws it as one textured quad. A stored key of the
 * inputs tells whether the bitmap still matches; if not, fitting and painting run again under a
 * new upload id. Drawing and the font size query share that refresh.
 */
#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

Text::Key Text::CurrentKey() const {
    return {text,
            fontSize,
            minFontSize,
            outlineWidth,
            color.WithAlpha(1.f),
            outlineColor,
            horizontalAlign,
            RectTransform::SpaceOf(gameObject()).size,
            Fonts::generation()};
}

bool Text::Unchanged() const {
    // Must compare the same fields that CurrentKey fills; an input missing here would leave an old
    // bitmap on screen.
    return built_ && key_.text == text && key_.fontSize == fontSize &&
           key_.minFontSize == minFontSize && key_.outlineWidth == outlineWidth &&
           key_.rgb == color.WithAlpha(1.f) && key_.outline == outlineColor &&
           key_.align == horizontalAlign &&
           key_.box == RectTransform::SpaceOf(gameObject()).size &&
           key_.fonts == Fonts::generation();
}

void Text::Refresh() {
    if (Unchanged()) return;
    key_ = CurrentKey();
    // Set before fitting, so an empty text or a failed font is remembered too and not tried again
    // until the key changes.
    built_ = true;
    surface_.reset();
    layout_ = {};
    const TextStyle style{fontSize, minFontSize,  outlineWidth,
                          color,    outlineColor, horizontalAlign};
    const auto layout = FitText(text, style, key_.box);
    if (!layout) return;
    layout_ = *layout;
    surface_ = PaintText(layout_, style);
    uploadId_ = Renderer::NewUploadId();
}

int Text::fittedFontSize() {
    Refresh();
    return surface_ ? layout_.fontSize : 0;
}

void Text::Draw(Renderer& renderer, const UiState& state) {
    if (!renderer.paintsText() && !Unchanged()) return;
    Refresh();
    if (!surface_) return;
    const float alpha = color.a * state.alpha;
    if (alpha <= 0.f) return;
    const RectTransform::Space space = RectTransform::SpaceOf(gameObject());
    const Vec2 box = space.size.Scaled(space.scale);
    const Vec2 painted{static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    const Vec2 size = painted.Scaled(space.scale);
    Vec2 at = space.origin;
    // A 400 px box at scale 0.5 is 200 wide and a 300 px bitmap 150, so centring moves it by 25.
    if (horizontalAlign == HorizontalAlign::Center) at.x += (box.x - size.x) * 0.5f;
    if (horizontalAlign == HorizontalAlign::Right) at.x += box.x - size.x;
    if (verticalAlign == VerticalAlign::Middle) at.y += (box.y - size.y) * 0.5f;
    if (verticalAlign == VerticalAlign::Bottom) at.y += box.y - size.y;
    QuadStyle quad;
    // The colours are already in the bitmap, so the tint is white and carries only the alpha.
    quad.tint = Color::White().WithAlpha(alpha);
    SDL_Texture* texture = renderer.UploadTexture(uploadId_, *surface_);
    renderer.DrawTexture(texture, {at.x, at.y, size.x, size.y}, quad);
}

}  // namespace engine
