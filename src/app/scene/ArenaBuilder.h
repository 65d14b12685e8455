#pragma once
// The arena behind the dinosaurs: a background picked at random from four, and the two
// "FlipWall" zones at the sides where a dinosaur turns to face the middle.
namespace engine {
class World;
}

namespace app {

/// Builds, in the current scene, "Background" (centred on the origin, covering the view
/// at `widestCameraSize`; sorting order -100) and "FlipWalls" with the trigger boxes
/// "FlipWallLeft" and "FlipWallRight" on the FlipWall layer. The walls cover the outer
/// part of each side of the view and follow the main camera's zoom, so every level's
/// dinosaur can reach them before the screen border stops it.
/// `widestCameraSize` is the biggest view the run reaches (world units of half-height).
void BuildArena(engine::World& world, float widestCameraSize);

}  // namespace app
