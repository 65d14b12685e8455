#pragma once
// The step a boost timer bar takes each frame.
#include <algorithm>

namespace world::timer_fill {

/// `fill` lowered by one `duration`-th per second of `step`, kept within 0..1 as a filled
/// image keeps it; a duration of 0 or less empties the bar at once.
[[nodiscard]] inline float Lowered(float fill, float duration, float step) {
    if (duration <= 0.f) return 0.f;
    return std::clamp(fill - step / duration, 0.f, 1.f);
}

}  // namespace world::timer_fill
