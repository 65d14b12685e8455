#pragma once
#include <cstdint>

namespace engine {

/// The World's clocks. Game values run at the time scale; real values do not.
struct FrameClock {
    static constexpr float kFixedStep = 0.02f;       // seconds per physics step
    static constexpr float kMaxUnscaledStep = 0.1f;  // a stalled frame counts as this much

    double time = 0.0;      // game clock: seconds since start-up at the time scale
    double realtime = 0.0;  // real clock: seconds since start-up, while the game runs
    /// The device's clock: seconds since start-up, also while the game is suspended (in
    /// the background, behind a full-screen ad) and uncapped. Dates and time away read it.
    double wallTime = 0.0;
    float deltaTime = 0.f;  // game step of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    std::uint64_t frameCount = 0;  // number of the frame being run, from 1
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
};

}  // namespace engine
