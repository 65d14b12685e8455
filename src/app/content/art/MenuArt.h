#pragma once
// Code-drawn pictures of the menu scene.

namespace app {

inline constexpr int kMenuLogoWidthPx = 1000;
inline constexpr int kMenuLogoHeightPx = 600;
inline constexpr int kMenuRaysPx = 1024;

/// Defines "menu_logo" (the game's title: a bouncy "CHOMP" in gold over a row of teeth,
/// "ARENA" on a green ribbon; 1000 x 600 px, transparent) and "menu_rays" (a soft burst of
/// light wedges to sit behind the title; 1024 x 1024 px). Painting happens on first use.
void DefineMenuArt();

}  // namespace app
