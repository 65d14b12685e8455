#pragma once
// A UI picture or a plain (optionally rounded) colour box, optionally partly filled.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPtr.h"

namespace engine {

struct UiState;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// fillOrigin values per method: Horizontal 0 = from the left, 1 = from the right;
/// Vertical 0 = from the bottom, 1 = from the top; Radial360 0 = bottom, 1 = right,
/// 2 = top, 3 = left (where the sweep starts).
namespace fill_origin {
inline constexpr int kLeft = 0, kRight = 1;
inline constexpr int kBottom = 0, kTop = 1;
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;
}  // namespace fill_origin

/// Fills its box (the object's RectTransform). With a picture the picture is stretched
/// (or fitted when preserveAspect) and tinted by color; without one it is a box of
/// color with cornerRadius rounded corners (pixels; pictures ignore it). Under a widget
/// that is not interactable it is drawn in grey.
class Image : public Component {
  public:
    Color color = Color::White();
    std::string picture;  // an Art name; empty = solid colour
    float cornerRadius = 0.f;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;  // 0..1, used when type is Filled
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool raycastTarget = true;

    void Draw(Renderer& renderer, const UiState& state);

  private:
    struct Source {
        SDL_Texture* texture = nullptr;  // null: plain colour
        Vec2 size;                       // texels
    };
    [[nodiscard]] Source Resolve(Renderer& renderer, Vec2 boxSize, bool grey);
    [[nodiscard]] SDL_Texture* RoundedTexture(Renderer& renderer, Vec2 boxSize);
    void DrawLinearFill(Renderer& renderer, const Source& src, Rect dest, Color tint) const;
    void DrawRadialFill(Renderer& renderer, const Source& src, Rect dest, Color tint) const;

    // The rounded box is painted once per size and radius.
    int roundedW_ = 0, roundedH_ = 0;
    float roundedRadius_ = 0.f;
    SurfacePtr rounded_;
    std::uint64_t roundedId_ = 0;
};

}  // namespace engine
