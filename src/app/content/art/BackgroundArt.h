#pragma once
// Code-drawn portrait arena backgrounds (the meadow lives in ArenaArt).
#include "engine/ReferenceScreen.h"

namespace app {

// Drawn at the screen's size, so a background at zoom 1 fills it pixel for pixel.
inline constexpr int kBackgroundWidthPx = engine::kReferenceWidthPx;
inline constexpr int kBackgroundHeightPx = engine::kReferenceHeightPx;

/// Defines "bg_desert" (sand and ochre dunes), "bg_swamp" (teal pools, olive mud, reeds)
/// and "bg_volcano" (dark rock, craters, a warm glow), each 1080 x 1920 px and opaque:
/// a soft gradient with large low-contrast shapes so the dinosaurs stay the clearest
/// thing on screen. Painting happens on first use; calling this again redefines them.
void DefineBackgroundArt();

}  // namespace app
