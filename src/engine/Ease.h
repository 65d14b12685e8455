#pragma once
// Easing curves: pure functions mapping linear progress t in [0, 1] to eased progress.
// Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
#include <cmath>

#include "engine/Math.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutElastic,
    OutBounce,
    InOutSine,
    OutSine,
};

namespace easing {

inline constexpr float kBackOvershoot = 1.70158f;         // classic ~10 % overshoot
inline constexpr float kElasticPeriod = 2.f * kPi / 3.f;  // three wobbles per curve
inline constexpr float kElasticDecay = 10.f;              // exponent of the 2^-x envelope
inline constexpr float kBounceScale = 7.5625f;            // parabola steepness per hop
inline constexpr float kBounceSpan = 2.75f;               // 1 / width of the first hop

[[nodiscard]] inline float Linear(float t) {
    return t;
}
[[nodiscard]] inline float InQuad(float t) {
    return t * t;
}
[[nodiscard]] inline float OutQuad(float t) {
    return t * (2.f - t);
}
[[nodiscard]] inline float InOutQuad(float t) {
    if (t < 0.5f) return 2.f * t * t;
    const float u = -2.f * t + 2.f;
    return 1.f - u * u / 2.f;
}
[[nodiscard]] inline float InCubic(float t) {
    return t * t * t;
}
[[nodiscard]] inline float OutCubic(float t) {
    const float u = 1.f - t;
    return 1.f - u * u * u;
}
[[nodiscard]] inline float InOutCubic(float t) {
    if (t < 0.5f) return 4.f * t * t * t;
    const float u = -2.f * t + 2.f;
    return 1.f - u * u * u / 2.f;
}
[[nodiscard]] inline float InBack(float t) {
    return (kBackOvershoot + 1.f) * t * t * t - kBackOvershoot * t * t;
}
[[nodiscard]] inline float OutBack(float t) {
    return 1.f - InBack(1.f - t);
}
[[nodiscard]] inline float OutElastic(float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return std::pow(2.f, -kElasticDecay * t) *
               std::sin((kElasticDecay * t - 0.75f) * kElasticPeriod) +
           1.f;
}
[[nodiscard]] inline float OutBounce(float t) {
    // Four hops of shrinking height; each hop is a parabola touching 1.
    if (t < 1.f / kBounceSpan) return kBounceScale * t * t;
    if (t < 2.f / kBounceSpan) {
        t -= 1.5f / kBounceSpan;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceSpan;
    return kBounceScale * t * t + 0.984375f;
}
[[nodiscard]] inline float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1.f) / 2.f;
}
[[nodiscard]] inline float OutSine(float t) {
    return std::sin(t * kPi / 2.f);
}

}  // namespace easing

/// Eased progress for linear progress t; t is clamped to [0, 1] first.
[[nodiscard]] inline float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return easing::Linear(t);
        case Ease::InQuad:
            return easing::InQuad(t);
        case Ease::OutQuad:
            return easing::OutQuad(t);
        case Ease::InOutQuad:
            return easing::InOutQuad(t);
        case Ease::InCubic:
            return easing::InCubic(t);
        case Ease::OutCubic:
            return easing::OutCubic(t);
        case Ease::InOutCubic:
            return easing::InOutCubic(t);
        case Ease::OutBack:
            return easing::OutBack(t);
        case Ease::InBack:
            return easing::InBack(t);
        case Ease::OutElastic:
            return easing::OutElastic(t);
        case Ease::OutBounce:
            return easing::OutBounce(t);
        case Ease::InOutSine:
            return easing::InOutSine(t);
        case Ease::OutSine:
            return easing::OutSine(t);
    }
    return t;
}

}  // namespace engine
