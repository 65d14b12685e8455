#pragma once
// One piece of the prize wheel: what its segment shows and how likely it is drawn.
#include <cstdint>
#include <string>

namespace platform {

struct WheelPiece {
    std::string icon;         // an Art picture name drawn on the segment
    std::string label;        // the segment's caption
    std::int32_t amount = 1;  // what the piece is worth to the game
    float chance = 1.f;       // relative weight of the draw (> 0)
};

}  // namespace platform
