/*
 * Provides the signal processing that notes are built from and the buffer arithmetic that mixes
 * and levels them. Generators and filters carry their state from one call to the next, so they are
 * called once per sample, in order; envelopes are plain functions of time. The buffer helpers work
 * on whole buffers in place, apart from the 16-bit conversions, which return new ones, and they
 * guard against empty or silent input where they would otherwise divide by zero.
 */
#include "app/content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace app::sound::synth {

namespace {

constexpr float kA4Hz = 440.f;
constexpr float kA4Note = 69.f;
constexpr float kSemitonesPerOctave = 12.f;
constexpr float kNyquistMargin = 0.45f;  // filter cutoffs stay below 0.45 × sample rate
constexpr float kMinCutoffHz = 10.f;
constexpr float kMinResonance = 0.1f;
// High notes make more trips and so fade sooner: one second leaves 0.998^100 = 0.82 at 100 Hz but
// 0.998^400 = 0.45 at 400 Hz.
constexpr float kStringLoss = 0.998f;  // per trip round the delay line
constexpr float kMaxAveraging = 0.5f;
constexpr float kMinAveraging = 0.02f;

// Band-limiting correction around a waveform's jump; `t` is the phase, `dt` the step.
float PolyBlep(float t, float dt) {
    // Runs from -1 at the jump to 0 one step later; the branch below rises from 0 to 1 just before
    // it. A step of 0 matches neither branch, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

}  // namespace

std::size_t SampleCount(double seconds, int sampleRate) {
    // Written as a negation so that NaN is caught along with zero and negative times.
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

float MidiToHz(float note) {
    return kA4Hz * std::pow(2.f, (note - kA4Note) / kSemitonesPerOctave);
}

// The state must never be 0, which these shifts would map to 0 for ever; the constructor replaces
// a zero seed. Reading the bits as signed gives both polarities.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    constexpr float kScale = 1.f / 2147483648.f;  // 2^31
    return static_cast<float>(static_cast<std::int32_t>(state_)) * kScale;
}

float Oscillator::Next(float frequencyHz) {
    // At most half a cycle per sample, so one subtraction is enough to bring the phase back below
    // 1.
    const float dt = std::clamp(frequencyHz / sampleRate_, 0.f, 0.5f);
    float out = 0.f;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(kTwoPi * phase_);
            break;
        case Wave::Triangle:
            out = 1.f - 4.f * std::abs(phase_ - 0.5f);
            break;
        case Wave::Saw:
            // At phase 0 this gives -1 + 1 = 0, so the drop from 1 to -1 passes through the
            // middle.
            out = 2.f * phase_ - 1.f - PolyBlep(phase_, dt);
            break;
        case Wave::Square: {
            // The square also falls at phase 0.5; shifting by half a cycle puts that edge at 0 for
            // the second correction.
            const float half = std::fmod(phase_ + 0.5f, 1.f);
            out = (phase_ < 0.5f ? 1.f : -1.f) + PolyBlep(phase_, dt) - PolyBlep(half, dt);
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.f) phase_ -= 1.f;
    return out;
}

SineResonator::SineResonator(float frequencyHz, int sampleRate, float startPhase) {
    const double step = 2.0 * std::numbers::pi * frequencyHz / sampleRate;
    const double phase = 2.0 * std::numbers::pi * startPhase;
    coefficient_ = 2.0 * std::cos(step);
    // Seeds the two samples before the start, so the first call returns sin(phase). `startPhase`
    // is in cycles: 0.25 starts at the crest.
    previous_ = std::sin(phase - step);
    beforePrevious_ = std::sin(phase - 2.0 * step);
}

float SineResonator::Next() {
    const double out = coefficient_ * previous_ - beforePrevious_;
    beforePrevious_ = previous_;
    previous_ = out;
    return static_cast<float>(out);
}

float Envelope::At(float seconds) const {
    if (points_.empty()) return 0.f;
    if (seconds <= points_.front().first) return points_.front().second;
    // Points must be in ascending time. With (0, 0) and (0.1, 1), 0.025 s gives 0.25.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (seconds < t1) {
            const auto& [t0, v0] = points_[i - 1];
            const float span = t1 - t0;
            return span > 0.f ? v0 + (v1 - v0) * (seconds - t0) / span : v1;
        }
    }
    return points_.back().second;
}

float StrikeEnvelope(float seconds, float attack, float decay) {
    if (seconds < 0.f) return 0.f;
    // An attack of 0 skips this branch and its division, starting at full level. One `decay` after
    // the attack the level is about 0.37.
    if (seconds < attack) return seconds / attack;
    return std::exp(-(seconds - attack) / decay);
}

StateVariableFilter::Output StateVariableFilter::Process(float input, float cutoffHz,
                                                         float resonance) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff has to
    // stop short of it.
    const float cutoff = std::clamp(cutoffHz, kMinCutoffHz, kNyquistMargin * sampleRate_);
    const float g = std::tan(std::numbers::pi_v<float> * cutoff / sampleRate_);
    const float k = 1.f / std::max(resonance, kMinResonance);
    const float a1 = 1.f / (1.f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = input - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // The two integrator states move on with each call, so a second call for the same sample would
    // disturb the filter.
    ic1_ = 2.f * v1 - ic1_;
    ic2_ = 2.f * v2 - ic2_;
    return {v2, v1, input - k * v1 - v2};
}

OnePole::OnePole(int sampleRate, float cutoffHz)
    : coefficient_(1.f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(sampleRate))) {}

float OnePole::Lowpass(float input) {
    state_ += coefficient_ * (input - state_);
    return state_;
}

PluckedString::PluckedString(int sampleRate, float frequencyHz, float brightness, float damping,
                             std::uint32_t seed)
    : damping_(std::clamp(damping * kMaxAveraging, kMinAveraging, kMaxAveraging)) {
    // The averaging adds a fraction of a sample of delay; leave it out of the line.
    const float period = static_cast<float>(sampleRate) / std::max(frequencyHz, 1.f) - damping_;
    // Whole samples limit the tuning: 44100 / 100 - 0.5 = 440.5 becomes 441. At least two entries
    // are needed for a neighbour to average with.
    line_.resize(static_cast<std::size_t>(std::max(2.f, std::round(period))));
    Noise noise(seed);
    float smoothed = 0.f;
    // A value of 1 keeps the raw noise; lower ones smooth it into a duller pluck.
    const float blend = std::clamp(brightness, 0.01f, 1.f);
    for (float& s : line_) {
        smoothed += blend * (noise.Next() - smoothed);
        s = smoothed;
    }
    // A pluck with a DC offset thumps; centre it.
    float mean = 0.f;
    for (const float s : line_) mean += s;
    mean /= static_cast<float>(line_.size());
    for (float& s : line_) s -= mean;
}

float PluckedString::Next() {
    const float out = line_[index_];
    const std::size_t next = index_ + 1 == line_.size() ? 0 : index_ + 1;
    // Each entry is replaced by a slightly quieter average with its neighbour, so high partials
    // die first on every trip.
    line_[index_] = kStringLoss * (out + damping_ * (line_[next] - out));
    index_ = next;
    return out;
}

void MixInto(Buffer& target, const Buffer& source, std::size_t offset, float gain, bool wrap) {
    if (target.empty()) return;
    const std::size_t size = target.size();
    for (std::size_t i = 0; i < source.size(); ++i) {
        std::size_t index = offset + i;
        if (index >= size) {
            if (!wrap) break;
            // The remainder also handles a source longer than the target, which wraps more than
            // once.
            index %= size;
        }
        target[index] += gain * source[i];
    }
}

float Peak(const Buffer& buffer) {
    float peak = 0.f;
    for (const float s : buffer) peak = std::max(peak, std::abs(s));
    return peak;
}

void NormalizePeak(Buffer& buffer, float peakDb) {
    const float peak = Peak(buffer);
    if (peak <= 0.f) return;
    const float scale = DbToGain(peakDb) / peak;
    for (float& s : buffer) s *= scale;
}

float RmsDb(const Buffer& buffer) {
    constexpr float kFloorDb = -200.f;
    if (buffer.empty()) return kFloorDb;
    // Summed in double, since a minute of audio adds up millions of small squares.
    double sum = 0.0;
    for (const float s : buffer) sum += static_cast<double>(s) * s;
    const double rms = std::sqrt(sum / static_cast<double>(buffer.size()));
    return rms > 0.0 ? GainToDb(static_cast<float>(rms)) : kFloorDb;
}

void NormalizeLoudness(Buffer& buffer, float rmsDb, float maxPeakDb) {
    const float peak = Peak(buffer);
    if (peak <= 0.f) return;
    const float byLoudness = DbToGain(rmsDb - RmsDb(buffer));
    const float byPeak = DbToGain(maxPeakDb) / peak;
    // The smaller gain wins. At -24 dB RMS and a peak of 0.5, a target of -18 asks for 2.0, but a
    // -3 dB ceiling allows 1.42, so the result is about -21 dB.
    const float scale = std::min(byLoudness, byPeak);
    for (float& s : buffer) s *= scale;
}

void FadeEdges(Buffer& buffer, int sampleRate, float fadeInSeconds, float fadeOutSeconds) {
    const std::size_t size = buffer.size();
    const std::size_t fadeIn = std::min(size, SampleCount(fadeInSeconds, sampleRate));
    const std::size_t fadeOut = std::min(size, SampleCount(fadeOutSeconds, sampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // The outermost samples become exactly 0. In a buffer shorter than both fades together,
        // the overlap gets both factors.
        buffer[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        buffer[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}

void SoftSaturate(Buffer& buffer, float drive) {
    if (drive <= 0.f) return;
    // Keeps an input of 1 at 1; quieter samples are raised, by about 2.07 times near zero for a
    // drive of 2.
    const float norm = 1.f / std::tanh(drive);
    for (float& s : buffer) s = std::tanh(drive * s) * norm;
}

Pcm16 ToPcm16(const Buffer& buffer) {
    Pcm16 out(buffer.size());
    std::transform(buffer.begin(), buffer.end(), out.begin(), [](float s) {
        // Clipping comes before the conversion so the value fits in 16 bits; -1 becomes -32767,
        // keeping the range symmetric.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * kPcm16Scale));
    });
    return out;
}

Buffer ToFloat(const Pcm16& samples) {
    Buffer out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / kPcm16Scale; });
    return out;
}

}  // namespace app::sound::synth
