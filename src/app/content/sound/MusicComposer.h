#pragma once
// The synthesized music: the play loop, the menu loop and the playlist clips. Every piece
// is a seamless loop: notes ringing past the end are folded back onto the start.
#include <cstddef>

#include "app/content/sound/Synth.h"
#include "platform/audio/AudioCues.h"

namespace app::sound::music {

using platform::kRunMusicVolume;
/// The run's piece is brought to this RMS level (dBFS) without its peak going above
/// kMusicPeakDb; the menu's pieces are made quieter by the run's volume, so that the menu
/// and the run sound equally loud as they are played.
inline constexpr float kRunMusicLoudnessDb = -18.f;
inline constexpr float kMusicPeakDb = -3.f;
[[nodiscard]] float MenuMusicLoudnessDb();

/// Upbeat play loop of four sections (64 s): about 120 bpm, marimba lead and comping over
/// plucked bass.
[[nodiscard]] synth::Buffer ComposeBgm(int sampleRate);
/// Calm menu loop of three sections (about 69 s): bells over a soft pad and a gentle bass.
[[nodiscard]] synth::Buffer ComposeLobby(int sampleRate);
/// Short playlist clip `index` (0 .. kClipCount-1), each with its own key, tempo and voices.
[[nodiscard]] synth::Buffer ComposeClip(std::size_t index, int sampleRate);

}  // namespace app::sound::music
