#pragma once
// The enemies' threat badges: "threat_edible" (a green disc with a tick),
// "threat_bite1" (a yellow triangle with one heart), "threat_bite2" (an orange diamond
// with two hearts) and "threat_deadly" (a red octagon with a skull). Shape, colour,
// brightness and the hearts each tell them apart, so no one cue is needed alone.
#include <array>

#include "core/Threat.h"

namespace app {

inline constexpr int kThreatBadgePx = 96;  // square
inline constexpr std::array<const char*, core::kThreatCount> kThreatPictures{
    "threat_edible", "threat_bite1", "threat_bite2", "threat_deadly"};

void DefineThreatArt();

}  // namespace app
