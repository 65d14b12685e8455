#pragma once
// What the audio manager and its mixer play: every cue of the game as 16-bit mono PCM.
// The game's content makes the cues (its cue library); the app hands one bank to the
// manager. Every accessor must be safe from any thread (the mixer reads on its own).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioCues.h"

namespace platform {

using Pcm16 = std::vector<std::int16_t>;

class SoundBank {
  public:
    static constexpr int kSampleRate = 44100;  // Hz, mono

    virtual ~SoundBank() = default;

    /// Starts up to `threads` workers that make every cue not made yet; returns how many
    /// started (0 where the system gives no threads: then MakeNext or first use makes them).
    virtual unsigned MakeAhead(unsigned threads) = 0;
    /// Makes the next cue nobody has started, on the calling thread; false when none is left.
    virtual bool MakeNext() const = 0;
    [[nodiscard]] virtual bool AllReady() const = 0;

    /// One-shot sounds: start and end at silence. Made here on first use.
    [[nodiscard]] virtual const Pcm16& sound(Sound cue) const = 0;
    /// Seamless loops.
    [[nodiscard]] virtual const Pcm16& music(Music cue) const = 0;
    [[nodiscard]] virtual bool IsReady(Music cue) const = 0;
    /// True when the piece comes quickly when asked for (a file), so it need not be made
    /// ahead and may be let go while it does not play.
    [[nodiscard]] virtual bool IsCached(Music cue) const = 0;
    /// Frees such a piece's samples until it is asked for again; only while nothing plays it.
    virtual void Release(Music cue) const = 0;
    /// Seamless playlist clips, `index` < kClipCount.
    [[nodiscard]] virtual const Pcm16& clip(std::size_t index) const = 0;
    [[nodiscard]] virtual bool IsClipReady(std::size_t index) const = 0;

    [[nodiscard]] static double Seconds(const Pcm16& buffer) {
        return static_cast<double>(buffer.size()) / kSampleRate;
    }
};

}  // namespace platform
