#pragma once
// Code-drawn effect pictures: bite shards and puffs, the bomb blast, the experience light
// ball, level-up stars and rings, flashes, the combo flame and the wave warning sign.

namespace app {

/// Defines in the Art registry (transparent backgrounds, sizes in px):
///  "fx_shard" 64x64 tooth-white shard, point up   "fx_puff" 128x128 soft cloud puff
///  "fx_bomb_ring" 256x256 orange-white ring        "fx_bomb_core" 256x256 blast disc
///  "fx_lightball" 96x96 glowing gold orb           "fx_lightball_trail" 192x64 trail,
///      fading to the left (its right end sits behind the orb)
///  "fx_star" 96x96 outlined gold star              "fx_flash" 256x256 soft white flash
///  "fx_ring" 256x256 thin glowing ring             "fx_flame" 128x160 combo flame
///  "fx_sparkle" 96x96 four-point sparkle           "warning_sign" 256x256 "!" triangle
/// Painting happens on first use; calling this again redefines them.
void DefineEffectArt();

}  // namespace app
