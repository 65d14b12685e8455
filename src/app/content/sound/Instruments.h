#pragma once
// Single notes of the synthesized instruments the music and some cues are built from.
// Each returns a mono buffer at `sampleRate` that starts and ends at silence (no clicks);
// struck and plucked notes may ring past `seconds` (they decay on their own), held notes
// (pad, brass) release after it.
#include <cstdint>

#include "app/content/sound/Synth.h"

namespace app::sound::instruments {

/// Wooden bar struck by a soft mallet: fundamental, the bar's 4th partial and a short tick.
[[nodiscard]] synth::Buffer Marimba(float frequencyHz, int sampleRate);
/// Plucked bass string with a sine body, damped at the end of `seconds`.
[[nodiscard]] synth::Buffer PluckBass(float frequencyHz, float seconds, int sampleRate,
                                      std::uint32_t seed);
/// Small bell or chime: inharmonic partials that die away, highest first.
[[nodiscard]] synth::Buffer Bell(float frequencyHz, float decaySeconds, int sampleRate);
/// Warm held chord tone: two detuned soft oscillators, slow swell and release.
[[nodiscard]] synth::Buffer Pad(float frequencyHz, float seconds, int sampleRate);
/// Brass-like tone: detuned saws behind a filter that opens with the attack, light vibrato.
[[nodiscard]] synth::Buffer Brass(float frequencyHz, float seconds, int sampleRate);
/// Soft shaker hit (high noise, short decay) for the off-beats.
[[nodiscard]] synth::Buffer Shaker(int sampleRate, std::uint32_t seed);
/// Round, soft kick: a sine falling in pitch.
[[nodiscard]] synth::Buffer SoftKick(int sampleRate);

}  // namespace app::sound::instruments
