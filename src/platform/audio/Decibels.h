#pragma once
// Levels in decibels and the linear gains they stand for.
#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr float kDbPerDecade = 20.f;

[[nodiscard]] inline float DbToGain(float decibels) {
    return std::pow(10.f, decibels / kDbPerDecade);
}
[[nodiscard]] inline float GainToDb(float gain) {
    return kDbPerDecade * std::log10(std::max(gain, 1e-9f));
}

}  // namespace platform
