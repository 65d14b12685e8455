#pragma once
// Every sound and music cue of the game, synthesized into mono PCM from the recipes in
// CueLibrary.cpp (after the sound table of the art direction). A cue is made when it is
// first asked for, or ahead of time by worker threads behind the loading screen; a build
// without threads makes them one at a time on its own thread (MakeNext) or on first use.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioCues.h"
#include "platform/audio/Synth.h"

namespace platform {

class CueLibrary {
  public:
    static constexpr int kSampleRate = 44100;  // Hz, mono float samples in [-1, 1]
    /// Peak level every cue is normalized to (dBFS)...
    static constexpr float kPeakDb = -3.f;
    /// ...except the siren: a steady tone at that peak would be far louder than the rest.
    static constexpr float kSustainedPeakDb = -8.f;

    /// Nothing made yet. Every accessor is safe from any thread.
    [[nodiscard]] static std::shared_ptr<CueLibrary> Lazy();
    /// Synthesizes everything now (on several threads where there are any; well under half
    /// a second in Release). May be shared by several audio managers.
    [[nodiscard]] static std::shared_ptr<const CueLibrary> Synthesize();
    ~CueLibrary();
    CueLibrary(const CueLibrary&) = delete;
    CueLibrary& operator=(const CueLibrary&) = delete;

    /// Starts up to `threads` workers that make every cue not made yet: the sounds first,
    /// then the menu music, the play music and the clips. Returns how many started (0
    /// where the system gives no threads: then cues are made on first use or by MakeNext).
    unsigned MakeAhead(unsigned threads);
    /// Makes the next cue nobody has started, on the calling thread; false when none is left.
    bool MakeNext() const;
    [[nodiscard]] bool AllReady() const;

    /// One-shot sounds: start and end at silence.
    [[nodiscard]] const synth::Buffer& sound(Sound cue) const;
    /// Seamless loops.
    [[nodiscard]] const synth::Buffer& music(Music cue) const;
    [[nodiscard]] bool IsReady(Music cue) const;
    /// Seamless playlist clips, `index` < kClipCount.
    [[nodiscard]] const synth::Buffer& clip(std::size_t index) const;
    [[nodiscard]] bool IsClipReady(std::size_t index) const;

    [[nodiscard]] static double Seconds(const synth::Buffer& buffer) {
        return static_cast<double>(buffer.size()) / kSampleRate;
    }

  private:
    static constexpr std::size_t kCueCount = kSoundCount + kMusicCount + kClipCount;
    enum class State { Waiting, Making, Ready };
    struct Slot {
        State state = State::Waiting;
        synth::Buffer buffer;
    };
    CueLibrary() = default;
    /// The cue's samples, made here when nobody has started it, or waited for.
    const synth::Buffer& Get(std::size_t slot) const;
    [[nodiscard]] bool Ready(std::size_t slot) const;
    void Make(std::size_t slot) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable made_;
    mutable std::array<Slot, kCueCount> slots_;  // sounds, then music, then clips
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> workers_;
};

}  // namespace platform
