/*
 * Renders single notes and drum hits as mono float buffers at the sample rate the caller passes
 * in. Marimba and Bell each hand a table of partials to StruckNote, which sums decaying sines; the
 * other instruments run their own loop over the samples, shaping an oscillator, string or noise
 * source with an envelope and, except for the kick, a filter. Generators and filters are built
 * anew in each call, so calls share no state. Levels are only relative: CueLibrary.cpp mixes Bell
 * and Brass with its own gains and normalizes the finished cue.
 */
#include "app/content/sound/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app::sound::instruments {

namespace {

using synth::Buffer;

constexpr float kEdgeFadeSeconds =
    0.004f;  // long enough to avoid clicks, short enough to keep bite
constexpr float kTailLengthInDecays = 6.9f;  // exp(-6.9) ≈ -60 dB: the note has died out
// The pitch at which a marimba note rings for exactly its base decay.
constexpr float kReferenceHz = 440.f;

// One sine of a struck note. The buffer length comes from the unscaled decay, so a decayScale
// above 1 would be cut off while still ringing.
struct Partial {
    float ratio;  // of the fundamental
    float gain;
    float decayScale;  // of the note's decay time constant
};

// Struck note from decaying sine partials; lower notes ring longer, as real bars do.
Buffer StruckNote(float frequencyHz, float decaySeconds, float attackSeconds,
                  const Partial* partials, std::size_t count, int sampleRate) {
    const float nyquist = 0.5f * static_cast<float>(sampleRate);
    // The decay is a time constant, not a length: XpChime's 0.1 s bell gives 0.002 + 6.9 * 0.1 =
    // 0.692 s of samples.
    const Buffer::size_type length =
        synth::SampleCount(attackSeconds + kTailLengthInDecays * decaySeconds, sampleRate);
    Buffer out(length, 0.f);
    const float dt = 1.f / static_cast<float>(sampleRate);
    for (std::size_t p = 0; p < count; ++p) {
        const float hz = frequencyHz * partials[p].ratio;
        // A partial at or above half the sample rate would alias to a wrong, lower pitch. At 44100
        // Hz, a 3520 Hz bell keeps its 5.4 partial (19008 Hz) and drops the 8.93 one (about 31434
        // Hz).
        if (hz >= nyquist) continue;
        synth::SineResonator sine(hz, sampleRate);
        const float decay = decaySeconds * partials[p].decayScale;
        // Multiplying by this once a sample traces exp(-t / decay) without an exp call in the
        // inner loop.
        const float fall = std::exp(-dt / decay);
        float level = partials[p].gain;
        for (std::size_t i = 0; i < length; ++i) {
            const float t = static_cast<float>(i) * dt;
            const float attack = t < attackSeconds ? t / attackSeconds : 1.f;
            out[i] += sine.Next() * level * attack;
            // The level holds until the attack is over, so the note reaches its full gain before
            // it starts to fall.
            if (t >= attackSeconds) level *= fall;
        }
    }
    // No fade-in is needed, as the attack ramp starts at zero; the fade-out removes the small step
    // left at the end.
    synth::FadeEdges(out, sampleRate, 0.f, kEdgeFadeSeconds);
    return out;
}

}  // namespace

Buffer Marimba(float frequencyHz, int sampleRate) {
    constexpr float kBaseDecay = 0.32f;
    constexpr float kPitchDecayExponent = 0.35f;
    constexpr float kAttack = 0.0015f;
    constexpr std::array<Partial, 3> kPartials{
        {{1.f, 1.f, 1.f}, {3.93f, 0.22f, 0.22f}, {9.2f, 0.05f, 0.08f}}};
    // Each octave down lengthens the ring by 2^0.35, about 1.27 times: 0.32 s at 440 Hz, about
    // 0.41 s at 220 Hz. The frequency must be above zero.
    const float decay = kBaseDecay * std::pow(kReferenceHz / frequencyHz, kPitchDecayExponent);
    return StruckNote(frequencyHz, decay, kAttack, kPartials.data(), kPartials.size(), sampleRate);
}

Buffer Bell(float frequencyHz, float decaySeconds, int sampleRate) {
    constexpr float kAttack = 0.002f;
    // The upper partials are not whole multiples of the fundamental, which gives the metallic
    // colour, and they die sooner, so the note starts bright and ends almost pure.
    constexpr std::array<Partial, 4> kPartials{
        {{1.f, 1.f, 1.f}, {2.76f, 0.35f, 0.55f}, {5.4f, 0.16f, 0.3f}, {8.93f, 0.07f, 0.18f}}};
    return StruckNote(frequencyHz, decaySeconds, kAttack, kPartials.data(), kPartials.size(),
                      sampleRate);
}

Buffer PluckBass(float frequencyHz, float seconds, int sampleRate, std::uint32_t seed) {
    constexpr float kBrightness = 0.2f;
    constexpr float kDamping = 0.9f;
    constexpr float kBodyGain = 0.6f;
    constexpr float kBodyDecay = 0.35f;
    constexpr float kStringGain = 0.9f;
    constexpr float kStringDecay = 0.7f;  // the whole note fades like a plucked string
    constexpr float kToneCutoffRatio = 5.f;
    constexpr float kMinToneCutoffHz = 600.f;
    constexpr float kMaxToneCutoffHz = 4000.f;
    constexpr float kReleaseSeconds = 0.03f;
    synth::PluckedString string(sampleRate, frequencyHz, kBrightness, kDamping, seed);
    synth::SineResonator body(frequencyHz, sampleRate);
    synth::StateVariableFilter tone(sampleRate);
    // The cutoff follows the pitch between 120 and 800 Hz: a 55 Hz note would get 275 Hz and is
    // raised to 600, while a 200 Hz note gets 1000.
    const float cutoff =
        std::clamp(kToneCutoffRatio * frequencyHz, kMinToneCutoffHz, kMaxToneCutoffHz);
    // The release is added after `seconds`, so the closing fade does not eat into the note's own
    // time.
    Buffer out(synth::SampleCount(seconds + kReleaseSeconds, sampleRate), 0.f);
    const float dt = 1.f / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        const float bodyLevel = kBodyGain * synth::StrikeEnvelope(t, kEdgeFadeSeconds, kBodyDecay);
        const float raw = kStringGain * string.Next() + bodyLevel * body.Next();
        out[i] = tone.Process(raw, cutoff, 0.7f).low *
                 synth::StrikeEnvelope(t, kEdgeFadeSeconds, kStringDecay);
    }
    synth::FadeEdges(out, sampleRate, kEdgeFadeSeconds, kReleaseSeconds);
    return out;
}

Buffer Pad(float frequencyHz, float seconds, int sampleRate) {
    constexpr float kAttack = 0.35f;
    constexpr float kRelease = 0.6f;
    constexpr float kDetuneRatio = 1.004f;
    constexpr float kCutoffRatio = 3.f;  // of the note's frequency: keeps the pad round
    const float total = seconds + kRelease;
    // The points are in time order only while `seconds` is longer than kAttack. The level starts
    // and ends at zero, so this buffer gets no edge fade.
    const synth::Envelope envelope{{0.f, 0.f}, {kAttack, 1.f}, {seconds, 0.8f}, {total, 0.f}};
    synth::Oscillator a(synth::Wave::Triangle, sampleRate);
    synth::Oscillator b(synth::Wave::Triangle, sampleRate, 0.37f);
    synth::StateVariableFilter filter(sampleRate);
    Buffer out(synth::SampleCount(total, sampleRate), 0.f);
    const float dt = 1.f / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The slight detune makes the two triangles drift in and out of step, about 1.8 times a
        // second at 440 Hz.
        const float raw = 0.5f * (a.Next(frequencyHz) + b.Next(frequencyHz * kDetuneRatio));
        const float filtered = filter.Process(raw, frequencyHz * kCutoffRatio, 0.7f).low;
        out[i] = filtered * envelope.At(static_cast<float>(i) * dt);
    }
    return out;
}

Buffer Brass(float frequencyHz, float seconds, int sampleRate) {
    constexpr float kAttack = 0.05f;
    constexpr float kRelease = 0.12f;
    constexpr float kDetuneRatio = 1.006f;
    constexpr float kVibratoHz = 5.5f;
    constexpr float kVibratoDepth = 0.006f;  // of the frequency
    constexpr float kClosedCutoffRatio = 1.5f;
    constexpr float kOpenCutoffRatio = 6.f;
    const float total = seconds + kRelease;
    const synth::Envelope level{{0.f, 0.f}, {kAttack, 1.f}, {seconds, 0.85f}, {total, 0.f}};
    // Multiples of the note's frequency: at 440 Hz the cutoff opens from 660 to 2640 Hz within
    // 0.075 s, then closes towards 1320 Hz.
    const synth::Envelope brightness{{0.f, kClosedCutoffRatio},
                                     {kAttack * 1.5f, kOpenCutoffRatio},
                                     {total, kClosedCutoffRatio * 2.f}};
    synth::Oscillator a(synth::Wave::Saw, sampleRate);
    synth::Oscillator b(synth::Wave::Saw, sampleRate, 0.5f);
    synth::Oscillator vibrato(synth::Wave::Sine, sampleRate);
    synth::StateVariableFilter filter(sampleRate);
    Buffer out(synth::SampleCount(total, sampleRate), 0.f);
    const float dt = 1.f / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        // Vibrato grows in over the first 0.2 s, so short notes such as the fanfare's pickups
        // (0.18 s with release) never reach its full depth.
        const float hz = frequencyHz * (1.f + kVibratoDepth * vibrato.Next(kVibratoHz) *
                                                  std::min(1.f, t / (4.f * kAttack)));
        const float raw = 0.5f * (a.Next(hz) + b.Next(hz * kDetuneRatio));
        out[i] = filter.Process(raw, frequencyHz * brightness.At(t), 0.9f).low * level.At(t);
    }
    return out;
}

Buffer Shaker(int sampleRate, std::uint32_t seed) {
    constexpr float kSeconds = 0.07f;
    constexpr float kAttack = 0.003f;
    constexpr float kDecay = 0.018f;
    constexpr float kCutoffHz = 6500.f;
    synth::Noise noise(seed);
    synth::StateVariableFilter filter(sampleRate);
    Buffer out(synth::SampleCount(kSeconds, sampleRate), 0.f);
    const float dt = 1.f / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        out[i] = filter.Process(noise.Next(), kCutoffHz, 0.8f).high *
                 synth::StrikeEnvelope(t, kAttack, kDecay);
    }
    // The length is fixed, so this brings the end to zero whatever the envelope has left.
    synth::FadeEdges(out, sampleRate, 0.f, kEdgeFadeSeconds);
    return out;
}

Buffer SoftKick(int sampleRate) {
    constexpr float kSeconds = 0.22f;
    constexpr float kStartHz = 120.f;
    constexpr float kEndHz = 48.f;
    constexpr float kSweepSeconds = 0.04f;
    constexpr float kAttack = 0.002f;
    constexpr float kDecay = 0.07f;
    synth::Oscillator sine(synth::Wave::Sine, sampleRate);
    Buffer out(synth::SampleCount(kSeconds, sampleRate), 0.f);
    const float dt = 1.f / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        // The pitch drops from 120 Hz towards 48: about 74.5 Hz after 0.04 s, and within half a
        // hertz of the target by the end.
        const float hz = kEndHz + (kStartHz - kEndHz) * std::exp(-t / kSweepSeconds);
        out[i] = sine.Next(hz) * synth::StrikeEnvelope(t, kAttack, kDecay);
    }
    synth::FadeEdges(out, sampleRate, 0.f, kEdgeFadeSeconds);
    return out;
}

}  // namespace app::sound::instruments
