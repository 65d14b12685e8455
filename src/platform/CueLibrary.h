#pragma once
// Every sound and music cue of the game, synthesized into mono PCM at start-up from the
// recipes in CueLibrary.cpp (after the sound table of the art direction).
#include <array>
#include <cstddef>
#include <memory>

#include "platform/AudioCues.h"
#include "platform/Synth.h"

namespace platform {

class CueLibrary {
  public:
    static constexpr int kSampleRate = 44100;  // Hz, mono float samples in [-1, 1]
    /// Peak level every cue is normalized to (dBFS)...
    static constexpr float kPeakDb = -3.f;
    /// ...except the siren: a steady tone at that peak would be far louder than the rest.
    static constexpr float kSustainedPeakDb = -8.f;

    /// Synthesizes everything (on several threads; well under half a second in Release).
    /// The result is immutable and may be shared by several audio managers.
    [[nodiscard]] static std::shared_ptr<const CueLibrary> Synthesize();

    /// One-shot sounds: start and end at silence.
    [[nodiscard]] const synth::Buffer& sound(Sound cue) const;
    /// Seamless loops.
    [[nodiscard]] const synth::Buffer& music(Music cue) const;
    /// Seamless playlist clips, `index` < kClipCount.
    [[nodiscard]] const synth::Buffer& clip(std::size_t index) const;

    [[nodiscard]] static double Seconds(const synth::Buffer& buffer) {
        return static_cast<double>(buffer.size()) / kSampleRate;
    }

  private:
    CueLibrary() = default;

    std::array<synth::Buffer, kSoundCount> sounds_;
    std::array<synth::Buffer, kMusicCount> music_;
    std::array<synth::Buffer, kClipCount> clips_;
};

}  // namespace platform
