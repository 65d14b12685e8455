#pragma once
// The head outlines and where each puts its face: points in the head's local frame,
// x forward and y down in units of head length and height, centre at (0, 0).
#include "app/content/art/DinoRecipe.h"
#include "app/content/art/DinoShapes.h"

namespace app::dino {

struct HeadGeometry {
    Points outline;    // clockwise, back of the skull first
    engine::Vec2 eye;  // eye centre
    Curve mouth;       // from the mouth corner to the front
    engine::Vec2 nostril;
    engine::Vec2 crown;     // top of the skull, where crests and crowns sit
    engine::Vec2 snoutTop;  // top of the snout, where a nose horn grows
};

[[nodiscard]] const HeadGeometry& HeadGeometryOf(HeadShape shape);

}  // namespace app::dino
