#pragma once
// The arena's code-drawn pictures: the meadow background and the smallest dinosaur.

namespace app {

/// Defines "bg_meadow" (1080 x 1920, portrait arena background) and "dino_0" (the level-0
/// dinosaur, 256 x 256 px, facing right) in the Art registry. Painting happens on first
/// use; calling this again redefines them.
void DefineArenaArt();

}  // namespace app
