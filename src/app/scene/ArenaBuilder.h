#pragma once
// The arena behind the dinosaurs: a background picked at random from four, and the two
// "FlipWall" zones at the sides where a dinosaur turns to face the middle.
namespace engine {
class World;
}

namespace app {

/// The camera's visible half-height at the most zoomed-out level, world units.
inline constexpr float kWidestCameraSize = 13.f;

/// Builds, in the current scene, "Background" (centred on the origin, covering the view
/// at `widestCameraSize`; sorting order -100) and "FlipWalls" with the trigger boxes
/// "FlipWallLeft" and "FlipWallRight" on the FlipWall layer. The walls cover the outer
/// part of each side of the view and follow the main camera's zoom, so every level's
/// dinosaur can reach them before the screen border stops it.
void BuildArena(engine::World& world, float widestCameraSize = kWidestCameraSize);

}  // namespace app
