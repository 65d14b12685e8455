#pragma once
// The audio device side of the audio manager: opens SDL_mixer, turns the synthesized cues
// into mixer chunks in the device's format (each the first time it plays) and plays them
// on channels. When the device cannot open, every call is accepted and does nothing.
#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioCues.h"
#include "platform/audio/CueLibrary.h"
#include "platform/audio/Limiter.h"

struct Mix_Chunk;

namespace platform {

class MixerDevice {
  public:
    /// Tries to open the default device; logs a warning and stays closed on failure.
    /// `library` must outlive the device.
    explicit MixerDevice(const CueLibrary& library);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    [[nodiscard]] bool IsOpen() const { return open_; }

    /// At most this many instances of one sound play together: a burst of the same cue
    /// (a giant's three meals in a tenth of a second) fades the oldest out quickly.
    static constexpr std::size_t kMaxCopiesPerCue = 3;

    /// Starts another instance of the sound on a free sound channel (none free: dropped).
    void PlaySound(Sound cue);
    /// Instances of the sound playing now, not counting one fading out over the cap.
    [[nodiscard]] std::size_t PlayingCopies(Sound cue) const;
    /// Stops every instance of the sound.
    void StopSound(Sound cue);
    /// Loops the music on the music channel, replacing what played there.
    void PlayMusic(Music cue);
    void StopMusic();
    /// Plays the clip once on the clip channel, replacing what played there.
    void PlayClip(std::size_t index);
    void StopClip();
    /// Volumes 0..1 (already including mute).
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Cue {
        std::vector<unsigned char> pcm;  // device-format samples the chunk points into
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    [[nodiscard]] bool Open();
    /// The master stage on the mixed output (the audio thread calls it).
    static void PostMix(void* device, unsigned char* stream, int bytes);
    [[nodiscard]] Cue Convert(const synth::Buffer& samples) const;
    /// The cue's chunk, converted now if it has not been yet (null when it cannot be).
    [[nodiscard]] Mix_Chunk* Chunk(Cue& cue, const synth::Buffer& samples) const;
    void ForgetFinished(Sound cue);

    const CueLibrary* library_;
    bool subsystemStarted_ = false;
    bool open_ = false;
    int deviceRate_ = 0;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = 0;
    std::array<Cue, kSoundCount> sounds_;
    std::array<Cue, kMusicCount> music_;
    std::array<Cue, kClipCount> clips_;
    std::array<std::vector<int>, kSoundCount> soundChannels_;  // channels last given each sound
    std::unique_ptr<Limiter> limiter_;  // touched only by PostMix once the device runs
};

}  // namespace platform
