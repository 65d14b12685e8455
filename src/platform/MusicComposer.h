#pragma once
// The synthesized music: the play loop, the menu loop and the playlist clips. Every piece
// is a seamless loop: notes ringing past the end are folded back onto the start.
#include <cstddef>

#include "platform/Synth.h"

namespace platform::music {

/// Upbeat play loop: about 120 bpm, marimba lead and comping over plucked bass.
[[nodiscard]] synth::Buffer ComposeBgm(int sampleRate);
/// Calm menu loop: bells over a soft pad and a gentle bass.
[[nodiscard]] synth::Buffer ComposeLobby(int sampleRate);
/// Short playlist clip `index` (0 .. kClipCount-1), each with its own key, tempo and voices.
[[nodiscard]] synth::Buffer ComposeClip(std::size_t index, int sampleRate);

}  // namespace platform::music
