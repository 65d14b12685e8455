#pragma once
// The nineteen dinosaur species, one per level, as code-drawn pictures.

namespace app {

/// Defines, for each level L = 0..18, in the Art registry (each 320 x 320 px, facing
/// right, transparent, feet on the ground line y = 300):
///  "dino_L"                        standing pose;
///  "dino_L_walk0" .. "dino_L_walk3" walk cycle (legs swing, tail sways; the game bobs);
///  "dino_L_glow"                   the standing silhouette in soft white, spread ~8 px,
///                                  drawn behind the player's dinosaur in every frame.
/// Painting happens on first use; calling this again redefines them.
void DefineDinoArt();

}  // namespace app
