#pragma once
// Code-drawn 128 x 128 icons for buttons and the HUD.

namespace app {

/// Side of every icon, px.
inline constexpr int kIconPx = 128;

/// Defines in the Art registry, each 128 x 128 px with a transparent background and a
/// bold dark outline: "icon_bomb", "icon_x2", "icon_plus10", "icon_video", "icon_gear",
/// "icon_home", "icon_sound", "icon_sound_off", "icon_music", "icon_music_off",
/// "icon_vibration", "icon_vibration_off", "icon_star", "icon_star_empty", "icon_heart",
/// "icon_heart_empty", "icon_trophy", "icon_crown", "icon_skull", "icon_lock".
/// Settings glyphs are white so they read on any coloured button; "_off" variants add a
/// red slash. Painting happens on first use; calling this again redefines them.
void DefineIconArt();

}  // namespace app
