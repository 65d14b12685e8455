#pragma once
// Paints one whole dinosaur from its recipe in one pose, back to front.
#include <cairo.h>

#include "app/content/art/DinoRecipe.h"
#include "app/content/art/DinoRig.h"

namespace app::dino {

enum class GroundShadow { Under, None };

/// Paints into the 320 x 320 canvas (kCanvasPx), feet on kGroundY, facing right, with a
/// soft translucent shadow under the feet unless asked not to (silhouettes for glows).
void PaintDino(cairo_t* cr, const DinoRecipe& recipe, const DinoPose& pose,
               GroundShadow shadow = GroundShadow::Under);

}  // namespace app::dino
