#pragma once
// "player_ring": the bright ring on the ground under the player's dinosaur, so it stands
// out from enemies of its own species at a glance.

namespace app {

inline constexpr int kPlayerRingPxWide = 256;
inline constexpr int kPlayerRingPxTall = 104;

void DefinePlayerRingArt();

}  // namespace app
