#pragma once
// The portrait screen that every layout, pointer position and screen picture is given in:
// reference pixels, y down. A window letterboxes to it; a headless frame is drawn at it.
#include "engine/Math.h"

namespace engine {

inline constexpr int kReferenceWidthPx = 1080;
inline constexpr int kReferenceHeightPx = 1920;
inline constexpr float kUiReferenceWidth = static_cast<float>(kReferenceWidthPx);
inline constexpr float kUiReferenceHeight = static_cast<float>(kReferenceHeightPx);
inline constexpr Vec2 kReferenceScreen{kUiReferenceWidth, kUiReferenceHeight};
/// Width over height: a view's half-width is its half-height times this.
inline constexpr float kReferenceAspect = kUiReferenceWidth / kUiReferenceHeight;

}  // namespace engine
