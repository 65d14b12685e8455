#pragma once
// The nineteen species, one per level, from the tiny first hunter to the crowned king.
#include "app/content/art/DinoRecipe.h"

namespace app::dino {

inline constexpr int kDinoLevels = 19;

/// The recipe of level 0..kDinoLevels-1; out-of-range levels are clamped.
[[nodiscard]] const DinoRecipe& RecipeForLevel(int level);

}  // namespace app::dino
