/*
 * Draws a UI box as a picture, a rounded shape or a plain colour, whole or partly filled. Draw
 * works out the tint and the screen box, has Resolve find the texture, then hands partial fills to
 * the linear or radial routine. A null texture stands for plain colour from there on. The rounded
 * shape is painted in white and cached, so changing the colour needs no repaint.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Art.h"
#include "engine/render/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
constexpr float kTwoPi = 2.f * kPi;
constexpr float kRadialEpsilon = 1e-6f;

Rect FitAspect(const Rect& box, Vec2 content) {
    if (content.x <= 0.f || content.y <= 0.f) return box;
    // The smaller ratio makes the content fit both ways: 50 x 50 in a 200 x 100 box gives k = 2,
    // so a 100 x 100 picture with 50 px free on the left and right.
    const float k = std::min(box.w / content.x, box.h / content.y);
    const Vec2 size = content * k;
    return {box.x + (box.w - size.x) * 0.5f, box.y + (box.h - size.y) * 0.5f, size.x, size.y};
}

// Angles start at the right and grow clockwise on screen, since y points down; a quarter turn is
// therefore the bottom. Unknown origins also start there.
float StartAngle(int origin) {
    switch (origin) {
        case fill_origin::kRadialRight:
            return 0.f;
        case fill_origin::kRadialTop:
            return -0.5f * kPi;
        case fill_origin::kRadialLeft:
            return kPi;
        default:
            return 0.5f * kPi;  // bottom
    }
}

float Wrap(float angle) {
    // fmod keeps the sign of its input, so a negative result needs one more turn: -90 degrees
    // becomes 270.
    const float a = std::fmod(angle, kTwoPi);
    return a < 0.f ? a + kTwoPi : a;
}

// Where a ray from the box centre at this angle (y down, clockwise) leaves the box.
Vec2 Boundary(const Rect& box, float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    const float hw = box.w * 0.5f, hh = box.h * 0.5f;
    // The ray leaves through whichever edge it meets first, hence the smaller distance. A
    // component near zero is skipped to avoid dividing by it; sine and cosine are not both near
    // zero, so t gets a real value.
    float t = 1e30f;
    if (std::abs(d.x) > kRadialEpsilon) t = std::min(t, hw / std::abs(d.x));
    if (std::abs(d.y) > kRadialEpsilon) t = std::min(t, hh / std::abs(d.y));
    return box.Center() + d * t;
}
}  // namespace

SDL_Texture* Image::RoundedTexture(Renderer& renderer, Vec2 boxSize) {
    const int w = static_cast<int>(std::lround(boxSize.x));
    const int h = static_cast<int>(std::lround(boxSize.y));
    // A box that rounds to less than one pixel has no surface to paint; a Simple image then falls
    // back to a plain rectangle in Draw.
    if (w < 1 || h < 1) return nullptr;
    if (!rounded_ || w != roundedW_ || h != roundedH_ || cornerRadius != roundedRadius_) {
        roundedW_ = w;
        roundedH_ = h;
        roundedRadius_ = cornerRadius;
        const double r = cornerRadius;
        rounded_ = Art::PaintToSurface(w, h, [r](cairo_t* cr, double pw, double ph) {
            vg::RoundedRect(cr, 0.0, 0.0, pw, ph, r);
            vg::Fill(cr, Color::White());
        });
        // New pixels get a new id, which sets them apart from the earlier upload.
        roundedId_ = Renderer::NewUploadId();
    }
    return rounded_ ? renderer.UploadTexture(roundedId_, *rounded_) : nullptr;
}

Image::Source Image::Resolve(Renderer& renderer, Vec2 boxSize, bool grey) {
    if (!picture.empty()) {
        const auto size = Art::Size(picture);
        return {renderer.PictureTexture(picture, grey), size.value_or(Vec2{})};
    }
    if (cornerRadius > 0.f) {
        SDL_Texture* t = RoundedTexture(renderer, boxSize);
        return {t, {static_cast<float>(roundedW_), static_cast<float>(roundedH_)}};
    }
    return {};
}

void Image::Draw(Renderer& renderer, const UiState& state) {
    Color tint = state.greyed ? DisabledGrey(color) : color;
    tint.a *= state.alpha;
    if (tint.a <= 0.f) return;
    const RectTransform::Space space = RectTransform::SpaceOf(gameObject());
    Rect dest{space.origin.x, space.origin.y, space.size.x * space.scale.x,
              space.size.y * space.scale.y};
    if (dest.w <= 0.f || dest.h <= 0.f) return;
    // Takes the size before scaling, so an animated scale does not repaint the rounded shape every
    // frame.
    const Source src = Resolve(renderer, space.size, state.greyed);
    // A picture that gives no texture draws nothing, instead of a solid box in its place.
    if (!picture.empty() && !src.texture) return;
    if (preserveAspect && !picture.empty()) dest = FitAspect(dest, src.size);

    if (type == ImageType::Filled) {
        const float amount = Clamp01(fillAmount);
        if (amount <= 0.f) return;
        // A full amount falls through to the ordinary drawing below.
        if (amount < 1.f) {
            if (fillMethod == FillMethod::Radial360)
                DrawRadialFill(renderer, src, dest, tint);
            else
                DrawLinearFill(renderer, src, dest, tint);
            return;
        }
    }
    if (!src.texture) {
        renderer.FillRect(dest, tint);
        return;
    }
    QuadStyle quad;
    quad.tint = tint;
    renderer.DrawTexture(src.texture, dest, quad);
}

void Image::DrawLinearFill(Renderer& renderer, const Source& src, Rect dest, Color tint) const {
    const float a = Clamp01(fillAmount);
    // The source is cut by the same fraction as the box, so the picture is uncovered and not
    // squeezed. Filled to 0.25 from the right, a 200 px wide box moves by 150 and keeps 50.
    Rect s{0.f, 0.f, src.size.x, src.size.y};
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == fill_origin::kRight) {
            dest.x += dest.w * (1.f - a);
            s.x += s.w * (1.f - a);
        }
        dest.w *= a;
        s.w *= a;
    } else {
        // With y down, filling from the bottom means moving the top edge.
        if (fillOrigin == fill_origin::kBottom) {
            dest.y += dest.h * (1.f - a);
            s.y += s.h * (1.f - a);
        }
        dest.h *= a;
        s.h *= a;
    }
    if (!src.texture) {
        renderer.FillRect(dest, tint);
        return;
    }
    QuadStyle quad;
    quad.tint = tint;
    quad.source = s;
    renderer.DrawTexture(src.texture, dest, quad);
}

void Image::DrawRadialFill(Renderer& renderer, const Source& src, Rect dest, Color tint) const {
    const float sweep = Clamp01(fillAmount) * kTwoPi;
    const float start = StartAngle(fillOrigin);
    const float dir = fillClockwise ? 1.f : -1.f;
    // Every box corner inside the sweep gets a vertex, so each triangle spans one edge.
    const float corner = std::atan2(dest.h * 0.5f, dest.w * 0.5f);
    std::vector<float> steps{0.f, sweep};
    for (float c : {corner, kPi - corner, kPi + corner, kTwoPi - corner}) {
        // Measured from the start in the direction of the sweep. For a square half filled
        // clockwise from the bottom, the corners lie at 315, 45, 135 and 225 degrees; those at 45
        // and 135 are inside the 180 degree sweep, so the steps 0, 45, 135, 180 make three
        // triangles.
        const float rel = Wrap(dir * (c - start));
        if (rel > 0.f && rel < sweep) steps.push_back(rel);
    }
    std::sort(steps.begin(), steps.end());
    const Vec2 centre = dest.Center();
    // Texture coordinates run from 0 to 1 over the box. The division is fine because Draw returns
    // early for an empty box.
    auto uv = [&dest](Vec2 p) { return Vec2{(p.x - dest.x) / dest.w, (p.y - dest.y) / dest.h}; };
    std::vector<MeshVertex> mesh;
    mesh.reserve(steps.size() * 3);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const Vec2 a = Boundary(dest, start + dir * steps[i]);
        const Vec2 b = Boundary(dest, start + dir * steps[i + 1]);
        mesh.push_back({centre, uv(centre)});
        mesh.push_back({a, uv(a)});
        mesh.push_back({b, uv(b)});
    }
    renderer.DrawMesh(src.texture, mesh, tint);
}

}  // namespace engine
