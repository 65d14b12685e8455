#pragma once
// The orthographic world camera: its object's position is the centre of the view.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// World units are y up; screen positions are reference pixels (1080 x 1920, y down).
/// The camera's rotation and scale are ignored.
class Camera : public Component {
  public:
    /// Half of the visible height in world units.
    float orthographicSize = 5.f;
    Color background = Color::Hex(0x7fbf6a);

    /// The camera that draws the world: set by OnEnable, cleared when this one is
    /// disabled or destroyed.
    static Camera* main;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const;
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const;
    /// Reference pixels per world unit.
    [[nodiscard]] float pixelsPerUnit() const;
    /// Half of the visible width and height in world units.
    [[nodiscard]] Vec2 halfExtents() const;
};

}  // namespace engine
