#pragma once
// Code-drawn portrait arena backgrounds (the meadow lives in ArenaArt).

namespace app {

inline constexpr int kBackgroundWidthPx = 1080;
inline constexpr int kBackgroundHeightPx = 1920;

/// Defines "bg_desert" (sand and ochre dunes), "bg_swamp" (teal pools, olive mud, reeds)
/// and "bg_volcano" (dark rock, craters, a warm glow), each 1080 x 1920 px and opaque:
/// a soft gradient with large low-contrast shapes so the dinosaurs stay the clearest
/// thing on screen. Painting happens on first use; calling this again redefines them.
void DefineBackgroundArt();

}  // namespace app
