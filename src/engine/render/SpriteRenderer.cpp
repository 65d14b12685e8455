/*
 * Sizes a sprite from its picture, then turns world position, size and rotation into a screen
 * rectangle and style for the renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kMinPixelsPerUnit = 1e-3f;
}  // namespace

Vec2 SpriteRenderer::worldSize() const {
    const auto px = Art::Size(picture);
    if (!px) return {};
    // The floor keeps a zero or negative setting from dividing by zero or mirroring the sprite.
    const float ppu = std::max(pixelsPerUnit, kMinPixelsPerUnit);
    return (*px / ppu).Scaled(transform().lossyScale());
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    if (picture.empty() || color.a <= 0.f) return;
    const Vec2 size = worldSize() * camera.pixelsPerUnit();
    const Vec2 centre = camera.WorldToScreen(transform().position());
    const float w = std::abs(size.x), h = std::abs(size.y);
    // This also ends the draw for an unknown picture, whose worldSize is zero.
    if (w <= 0.f || h <= 0.f) return;
    QuadStyle style;
    // World angles turn counter-clockwise with y up; on screen (y down) that is clockwise
    // negative, which is how SDL measures.
    style.rotation = -transform().rotation();
    // A negative x scale and flipX cancel out: with both, the picture is drawn unmirrored.
    style.flipX = flipX != (size.x < 0.f);
    style.flipY = size.y < 0.f;
    style.tint = color;
    renderer.DrawPicture(picture, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, style);
}

}  // namespace engine
