#pragma once
// Paints one whole dinosaur from its recipe in one pose, back to front.
#include <cairo.h>

#include "app/art/DinoRecipe.h"
#include "app/art/DinoRig.h"

namespace app::dino {

/// Paints into the 320 x 320 canvas (kCanvasPx), feet on kGroundY, facing right.
void PaintDino(cairo_t* cr, const DinoRecipe& recipe, const DinoPose& pose);

}  // namespace app::dino
