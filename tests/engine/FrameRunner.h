#pragma once
// Steps a World at the headless frame rate.
#include "engine/World.h"

namespace engine::test {

inline constexpr float kFrameStep = 1.f / 60.f;  // seconds, the headless frame

inline void RunFrames(World& world, int frames, float step = kFrameStep) {
    for (int i = 0; i < frames; ++i) world.Frame(step);
}

}  // namespace engine::test
