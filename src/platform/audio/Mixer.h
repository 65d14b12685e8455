#pragma once
// Sums the cues playing on a fixed set of channels into the float output: mono 16-bit cues,
// played centred, each channel with its own volume, an optional loop and a short fade-out.
// Knows nothing of the audio device; the device calls Mix() from its audio thread and
// guards every other call with its lock.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

class Mixer {
  public:
    static constexpr int kChannelCount = 24;
    static constexpr int kAnyFreeChannel = -1;
    static constexpr int kNoTag = -1;

    /// Channels below `reserved` are only ever played by number; a free channel is
    /// looked for among the rest. `gain` scales every cue (headroom for the limiter).
    Mixer(int sampleRate, int reserved, float gain);

    /// Starts `samples` (which must stay valid while they play) on the channel, replacing
    /// what played there; `channel` kAnyFreeChannel takes the first free unreserved one.
    /// `tag` names the cue for Tag(). Returns the channel, or -1 when none is free (or the
    /// cue is empty: the channel is then silent).
    int Play(int channel, std::span<const std::int16_t> samples, int tag, bool loop);
    void Halt(int channel);
    /// Every channel.
    void HaltAll();
    /// Ramps the channel down to silence over `ms`, then frees it.
    void FadeOut(int channel, int ms);
    /// 0..1, applied at once to what plays there now and later.
    void SetVolume(int channel, float volume);

    [[nodiscard]] bool Playing(int channel) const;
    [[nodiscard]] bool FadingOut(int channel) const;
    /// The tag of the cue playing on the channel, kNoTag when it is free.
    [[nodiscard]] int Tag(int channel) const;

    /// Writes `frames` interleaved frames of `outChannels` channels (overwriting the buffer)
    /// and moves every playing channel on.
    void Mix(float* out, std::size_t frames, int outChannels);

  private:
    struct Voice {
        std::span<const std::int16_t> samples;
        std::size_t position = 0;
        int tag = kNoTag;
        bool loop = false;
        bool fading = false;
        float fadeGain = 1.f;
        float fadeStep = 0.f;  // taken off fadeGain each frame while fading
        float volume = 1.f;
    };
    [[nodiscard]] bool Valid(int channel) const;
    [[nodiscard]] static bool Active(const Voice& voice) { return !voice.samples.empty(); }
    /// Adds the voice into `out` and reports whether it still plays afterwards.
    bool Add(Voice& voice, float* out, std::size_t frames, int outChannels) const;

    int sampleRate_;
    int reserved_;
    float gain_;
    std::array<Voice, kChannelCount> voices_{};
};

}  // namespace platform
