#pragma once
// The audio device side of the audio manager: opens SDL's audio device in float stereo and
// mixes the synthesized cues on its channels (Mixer), straight from the sound bank's
// 16-bit samples, with the limiter on the sum. When the device cannot open, every call is
// accepted and does nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioCues.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

namespace platform {

class MixerDevice {
  public:
    /// Tries to open the default device; logs a warning and stays closed on failure.
    /// `library` must outlive the device.
    explicit MixerDevice(const SoundBank& library);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    [[nodiscard]] bool IsOpen() const { return device_ != 0; }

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
    /// Holds every channel where it is (the app in the background) or lets them go on.
    void SetPaused(bool paused);

  private:
    /// Holds the audio thread off the mixer for the life of the guard.
    class Lock {
      public:
        explicit Lock(std::uint32_t device);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        std::uint32_t device_;
    };

    [[nodiscard]] std::uint32_t Open();
    /// The audio thread's callback: mixes, then limits, the next block.
    static void Fill(void* device, unsigned char* stream, int bytes);
    void ForgetFinished(Sound cue);

    const SoundBank* library_;
    bool subsystemStarted_ = false;
    std::uint32_t device_ = 0;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    std::array<std::vector<int>, kSoundCount> soundChannels_;  // channels last given each sound
    // Touched by the audio thread in Fill, otherwise only under the device's lock.
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Limiter> limiter_;
};

}  // namespace platform
