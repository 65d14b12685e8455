/*
 * Scales interleaved audio by a fixed make-up gain and turns it down whenever a frame would pass
 * the ceiling. Both Process overloads find the loudest channel of a frame, hand that peak to
 * Follow, and multiply the whole frame by the result. The gain in gain_ carries over between
 * calls, so consecutive blocks of one stream must go through the same object in order.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/Decibels.h"

namespace platform {

namespace {
constexpr float kInt16Scale = 32768.f;
}

// At 44100 Hz and 0.12 s, release_ is about 1/5292, so after 5292 quiet frames roughly 37% of the
// reduction remains.
Limiter::Limiter(int sampleRate, float ceilingDb, float makeupDb, float releaseSeconds)
    : ceiling_(DbToGain(ceilingDb)),
      makeup_(DbToGain(makeupDb)),
      release_(1.f - std::exp(-1.f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

float Limiter::Follow(float peak) {
    // Instant attack: the frame that would pass the ceiling is brought down to it.
    const float needed = peak > ceiling_ ? ceiling_ / peak : 1.f;
    if (needed < gain_)
        gain_ = needed;
    else
        gain_ += (1.f - gain_) * release_;
    // Recovery may lift gain_ above what this frame allows: with gain_ and needed both 0.5 it
    // rises slightly past 0.5, and the minimum still returns 0.5.
    return std::min(gain_, needed);
}

void Limiter::Process(float* samples, std::size_t frames, int channels) {
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * width;
        float peak = 0.f;
        for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::abs(frame[c] * makeup_));
        const float gain = makeup_ * Follow(peak);
        for (std::size_t c = 0; c < width; ++c) frame[c] *= gain;
    }
}

void Limiter::Process(std::int16_t* samples, std::size_t frames, int channels) {
    constexpr float kLow = std::numeric_limits<std::int16_t>::min();
    constexpr float kHigh = std::numeric_limits<std::int16_t>::max();
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * width;
        float peak = 0.f;
        for (std::size_t c = 0; c < width; ++c)
            peak = std::max(peak, std::abs(static_cast<float>(frame[c]) / kInt16Scale * makeup_));
        // The gain is a plain ratio, so only the peak needed scaling to [-1, 1]; the samples stay
        // in 16-bit units.
        const float gain = makeup_ * Follow(peak);
        for (std::size_t c = 0; c < width; ++c) {
            const float v = std::round(static_cast<float>(frame[c]) * gain);
            // With a 0 dB ceiling a positive peak can round to 32768, one more than the type
            // holds.
            frame[c] = static_cast<std::int16_t>(std::clamp(v, kLow, kHigh));
        }
    }
}

}  // namespace platform
