#pragma once
// The white halo drawn behind the player's dinosaur: its silhouette spread outward and
// softened, so the player is never lost among enemies of the same species.
#include <cairo.h>

#include <functional>

namespace app::dino {

/// Spread of the halo beyond the silhouette, px.
inline constexpr int kGlowSpreadPx = 8;

/// Paints the white halo of whatever `silhouette` paints (only its alpha counts) into a
/// w x h canvas.
void PaintGlow(cairo_t* cr, int widthPx, int heightPx,
               const std::function<void(cairo_t*)>& silhouette);

}  // namespace app::dino
