#pragma once
// The master output's last stage: a make-up gain and a peak limiter that never lets a
// sample past the ceiling, however many cues stack up. The cues reach the mixer with
// headroom (see MixerDevice), so the sum itself does not clip before it gets here.
#include <cstddef>
#include <cstdint>

namespace platform {

class Limiter {
  public:
    /// `ceilingDb` the highest output level (dBFS), `makeupDb` the gain that undoes the
    /// mixer's headroom, `releaseSeconds` how fast the gain recovers after a peak.
    Limiter(int sampleRate, float ceilingDb, float makeupDb, float releaseSeconds);

    /// Interleaved frames, every channel by the same gain (the image stays put).
    void Process(float* samples, std::size_t frames, int channels);
    void Process(std::int16_t* samples, std::size_t frames, int channels);

    /// The gain reduction now, 1 when the limiter rests.
    [[nodiscard]] float reduction() const { return gain_; }

  private:
    /// The gain for one frame whose loudest sample (after make-up) is `peak`.
    float Follow(float peak);

    float ceiling_;
    float makeup_;
    float release_;  // share of the way back to 1 per sample
    float gain_ = 1.f;
};

}  // namespace platform
