#pragma once
// Building blocks for synthesizing sounds at start-up: oscillators, noise, envelopes,
// filters and buffer helpers. Mono float samples in [-1, 1]. Everything is deterministic
// (the noise has its own seed), so the same cue sounds the same on every start.
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/audio/Decibels.h"

namespace app::sound::synth {

using Buffer = std::vector<float>;
/// The compact form a finished cue is kept in: 16-bit samples, full scale ±32767.
using Pcm16 = std::vector<std::int16_t>;

inline constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

/// Samples in `seconds` at `sampleRate` (rounded to the nearest sample).
[[nodiscard]] std::size_t SampleCount(double seconds, int sampleRate);
/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
[[nodiscard]] float MidiToHz(float note);
using platform::DbToGain;
using platform::GainToDb;

/// White noise in [-1, 1] from a small xorshift generator.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    [[nodiscard]] float Next();

  private:
    std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

/// A phase-accumulating oscillator whose frequency may change every sample. Saw and square
/// are band-limited (polyBLEP) so that high notes do not alias into harshness.
class Oscillator {
  public:
    Oscillator(Wave wave, int sampleRate, float startPhase = 0.f)
        : wave_(wave), sampleRate_(static_cast<float>(sampleRate)), phase_(startPhase) {}
    /// Next sample at `frequencyHz`.
    [[nodiscard]] float Next(float frequencyHz);

  private:
    Wave wave_;
    float sampleRate_;
    float phase_;  // 0..1
};

/// A fixed-frequency sine from a two-term recurrence: far cheaper than calling sin() every
/// sample, which matters for the many partials of the music's struck notes.
class SineResonator {
  public:
    SineResonator(float frequencyHz, int sampleRate, float startPhase = 0.f);
    [[nodiscard]] float Next();

  private:
    double coefficient_;
    double previous_;
    double beforePrevious_;
};

/// Piecewise-linear envelope through (time s, level) points; before the first point it holds
/// the first level, after the last the last level.
class Envelope {
  public:
    Envelope(std::initializer_list<std::pair<float, float>> points) : points_(points) {}
    [[nodiscard]] float At(float seconds) const;
    [[nodiscard]] float Length() const { return points_.empty() ? 0.f : points_.back().first; }

  private:
    std::vector<std::pair<float, float>> points_;
};

/// A linear rise over `attack` seconds, then an exponential fall with time constant `decay`
/// seconds: the shape of a struck or plucked note.
[[nodiscard]] float StrikeEnvelope(float seconds, float attack, float decay);

/// State-variable filter (topology-preserving form): stable while its cutoff moves every
/// sample, which sweeps need. One call gives all three responses.
class StateVariableFilter {
  public:
    struct Output {
        float low;
        float band;
        float high;
    };
    explicit StateVariableFilter(int sampleRate) : sampleRate_(static_cast<float>(sampleRate)) {}
    /// `resonance` 0.5 (soft) .. 10 (ringing); cutoff is clamped below the Nyquist frequency.
    [[nodiscard]] Output Process(float input, float cutoffHz, float resonance);

  private:
    float sampleRate_;
    float ic1_ = 0.f;
    float ic2_ = 0.f;
};

/// One-pole smoothing filter for gentle tone shaping and DC removal.
class OnePole {
  public:
    OnePole(int sampleRate, float cutoffHz);
    [[nodiscard]] float Lowpass(float input);
    [[nodiscard]] float Highpass(float input) { return input - Lowpass(input); }

  private:
    float coefficient_;
    float state_ = 0.f;
};

/// Plucked string (Karplus-Strong): a noise burst circulating through a damped delay line.
class PluckedString {
  public:
    /// `brightness` 0..1 sets how much high end the pluck starts with; `damping` 0..1 how
    /// fast the tone dulls.
    PluckedString(int sampleRate, float frequencyHz, float brightness, float damping,
                  std::uint32_t seed);
    [[nodiscard]] float Next();

  private:
    std::vector<float> line_;
    std::size_t index_ = 0;
    float damping_;
};

/// Adds `source` × `gain` into `target` from sample `offset`; samples past the end of
/// `target` wrap to its start when `wrap` is set (seamless loops) and are dropped otherwise.
void MixInto(Buffer& target, const Buffer& source, std::size_t offset, float gain, bool wrap);
/// Largest absolute sample.
[[nodiscard]] float Peak(const Buffer& buffer);
/// Scales so that the largest absolute sample is `peakDb` dBFS (silence stays silence).
void NormalizePeak(Buffer& buffer, float peakDb);
/// Root mean square level, dBFS (a very low number for silence).
[[nodiscard]] float RmsDb(const Buffer& buffer);
/// Scales to an RMS level of `rmsDb` dBFS, or less where that would put the peak above
/// `maxPeakDb`: pieces played one after another then sound equally loud.
void NormalizeLoudness(Buffer& buffer, float rmsDb, float maxPeakDb);
/// Linear fade-in over the first and fade-out over the last given seconds: no clicks.
void FadeEdges(Buffer& buffer, int sampleRate, float fadeInSeconds, float fadeOutSeconds);
/// Smooth saturation that rounds off peaks instead of clipping them.
void SoftSaturate(Buffer& buffer, float drive);

inline constexpr float kPcm16Scale = 32767.f;
/// Rounded to 16 bits (samples outside [-1, 1] are clipped), and back.
[[nodiscard]] Pcm16 ToPcm16(const Buffer& buffer);
[[nodiscard]] Buffer ToFloat(const Pcm16& samples);

}  // namespace app::sound::synth
