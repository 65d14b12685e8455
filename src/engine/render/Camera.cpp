/*
 * Tracks which camera draws the world and converts between y-up world units and y-down reference
 * pixels, with one scale for both axes.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kMinOrthographicSize = 1e-3f;  // a zero size would divide by zero
}  // namespace

Camera* Camera::main = nullptr;

void Camera::OnEnable() {
    main = this;
}

void Camera::OnDisable() {
    // A camera enabled later may have taken over; disabling this one must not clear that.
    if (main == this) main = nullptr;
}

void Camera::OnDestroy() {
    if (main == this) main = nullptr;
}

// With orthographicSize 5 this is 960 / 5 = 192 pixels per unit, and a point one unit right of and
// above the centre lands on (732, 768).
float Camera::pixelsPerUnit() const {
    return kUiReferenceHeight * 0.5f / std::max(orthographicSize, kMinOrthographicSize);
}

Vec2 Camera::halfExtents() const {
    const float ppu = pixelsPerUnit();
    return {kUiReferenceWidth * 0.5f / ppu, kUiReferenceHeight * 0.5f / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Vec2 d = (world - transform().position()) * pixelsPerUnit();
    return {kUiReferenceWidth * 0.5f + d.x, kUiReferenceHeight * 0.5f - d.y};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const float ppu = pixelsPerUnit();
    const Vec2 d{(screen.x - kUiReferenceWidth * 0.5f) / ppu,
                 (kUiReferenceHeight * 0.5f - screen.y) / ppu};
    return transform().position() + d;
}

}  // namespace engine
