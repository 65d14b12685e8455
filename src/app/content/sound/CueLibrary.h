#pragma once
// Every sound and music cue of the game, synthesized into mono PCM from the recipes in
// CueLibrary.cpp (after the sound table of the art direction) and kept in 16 bits: the
// loops are over a minute long, and half the memory of float samples. A cue is made when it is
// first asked for, or ahead of time by worker threads behind the loading screen; a build
// without threads makes them one at a time on its own thread (MakeNext) or on first use.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/audio/AudioCues.h"
#include "platform/audio/SoundBank.h"
#include "app/content/sound/CueCache.h"
#include "app/content/sound/Synth.h"

namespace app::sound {

using platform::kClipCount;
using platform::kMusicCount;
using platform::kSoundCount;
using platform::Music;
using platform::Sound;

class CueLibrary final : public platform::SoundBank {
  public:
    /// Peak level every cue is normalized to (dBFS)...
    static constexpr float kPeakDb = -3.f;
    /// ...except the siren: a steady tone at that peak would be far louder than the rest.
    static constexpr float kSustainedPeakDb = -8.f;

    /// Nothing made yet. Every accessor is safe from any thread. With a `cacheFolder`, each
    /// cue is read from its file there when it can be, and written there once made.
    [[nodiscard]] static std::shared_ptr<CueLibrary> Lazy(std::filesystem::path cacheFolder = {});
    /// Synthesizes everything now (on several threads where there are any; well under half
    /// a second in Release). May be shared by several audio managers.
    [[nodiscard]] static std::shared_ptr<const CueLibrary> Synthesize();
    ~CueLibrary() override;
    CueLibrary(const CueLibrary&) = delete;
    CueLibrary& operator=(const CueLibrary&) = delete;

    /// Starts up to `threads` workers that make every cue not made yet: the sounds first,
    /// then the menu music, the play music and the clips. Returns how many started (0
    /// where the system gives no threads: then cues are made on first use or by MakeNext).
    unsigned MakeAhead(unsigned threads) override;
    /// Makes the next cue nobody has started, on the calling thread; false when none is left.
    bool MakeNext() const override;
    [[nodiscard]] bool AllReady() const override;

    /// One-shot sounds: start and end at silence.
    [[nodiscard]] const synth::Pcm16& sound(Sound cue) const override;
    /// Seamless loops.
    [[nodiscard]] const synth::Pcm16& music(Music cue) const override;
    [[nodiscard]] bool IsReady(Music cue) const override;
    /// True when the piece is read from the cache when asked for: quick, it need not be
    /// made ahead, and it may be let go while it does not play.
    [[nodiscard]] bool IsCached(Music cue) const override;
    /// Frees a cached piece's samples until it is asked for again. Only while nothing plays
    /// it: the samples of a piece may not be in use anywhere.
    void Release(Music cue) const override;
    /// Seamless playlist clips, `index` < kClipCount.
    [[nodiscard]] const synth::Pcm16& clip(std::size_t index) const override;
    [[nodiscard]] bool IsClipReady(std::size_t index) const override;

    using SoundBank::Seconds;
    [[nodiscard]] static double Seconds(const synth::Buffer& buffer) {
        return static_cast<double>(buffer.size()) / kSampleRate;
    }

  private:
    static constexpr std::size_t kCueCount = kSoundCount + kMusicCount + kClipCount;
    enum class State { Waiting, Making, Ready };
    struct Slot {
        State state = State::Waiting;
        bool cached = false;  // a music piece the cache holds: read when asked for
        synth::Pcm16 buffer;
    };
    explicit CueLibrary(std::filesystem::path cacheFolder);
    /// The cue's samples, from its file or synthesized (and then written to the cache).
    [[nodiscard]] synth::Pcm16 Produce(std::size_t slot) const;
    /// The cue's samples, made here when nobody has started it, or waited for.
    const synth::Pcm16& Get(std::size_t slot) const;
    [[nodiscard]] bool Ready(std::size_t slot) const;
    void Make(std::size_t slot) const;

    mutable std::mutex mutex_;
    mutable std::mutex composing_;  // held while a music piece is made
    mutable std::condition_variable made_;
    mutable std::array<Slot, kCueCount> slots_;  // sounds, then music, then clips
    std::optional<CueCache> cache_;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> workers_;
};

}  // namespace app::sound
