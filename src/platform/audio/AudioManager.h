#pragma once
// Plays the game's named sound and music cues. One instance lives for the whole program and
// is reachable through Instance(). Cues come from a sound bank, made when first needed, or
// behind the loading screen once PrepareAhead() is called; without an audio device only the
// lengths of the cues that play are ever needed, so a silent run makes only those.
//
// Is-playing follows the cue's own timing on the real clock passed to Tick() each frame
// (start time + length), with or without an audio device, so game rules that wait for a cue
// behave the same in headless runs. A muted channel still "plays" (timing and listener),
// only silently.
//
// The mute switches are kept across starts in the preference store (saved at once):
//   "audio.soundMuted",  "audio.musicMuted"   int 0 or 1 (default 0)
// Volumes are the game's to set each run and start at 100.
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/audio/AudioCues.h"
#include "platform/audio/SoundBank.h"

namespace platform {

class MixerDevice;
class Preferences;

class AudioManager {
  public:
    static constexpr int kMaxVolume = 100;
    static constexpr std::string_view kSoundMutedKey = "audio.soundMuted";
    static constexpr std::string_view kMusicMutedKey = "audio.musicMuted";

    struct Options {
        /// False keeps the manager silent without touching SDL audio at all.
        bool openDevice = true;
        /// The cues to play, this manager's own: PrepareAhead may start its workers.
        std::shared_ptr<SoundBank> library;
        /// Or a bank shared between instances (tests), never made ahead from here.
        std::shared_ptr<const SoundBank> sharedLibrary;
    };

    /// `prefs` must outlive the manager. Becomes Instance(). One of the options' banks is
    /// required.
    AudioManager(Preferences& prefs, Options options);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    /// The live manager, or nullptr before one is made and after it is gone.
    [[nodiscard]] static AudioManager* Instance();

    /// Real seconds since start-up; call once a frame before the game's updates.
    void Tick(double realtime);
    /// With a device: starts making every cue ahead of use on worker threads (or, where
    /// there are none, one cue a frame in Tick). Call once the first frame is on screen.
    void PrepareAhead();

    /// Starts the sound now; a sound already playing plays again on top of itself.
    void PlaySound(Sound cue);
    /// Stops every instance of the sound.
    void StopSound(Sound cue);
    [[nodiscard]] bool IsPlaying(Sound cue) const;
    /// Length of the sound, seconds.
    [[nodiscard]] double SoundLength(Sound cue) const;

    /// Loops the music. Asking for the music already playing changes nothing.
    void PlayMusic(Music cue);
    void StopMusic();
    [[nodiscard]] std::optional<Music> CurrentMusic() const { return music_; }

    /// Playlist of short music clips for the random-music player, on a channel of their own
    /// (beside the looped music), at the music volume. A clip plays once.
    [[nodiscard]] std::size_t ClipCount() const { return kClipCount; }
    /// Replaces a clip still playing; an index ≥ ClipCount() is logged and ignored.
    void PlayClip(std::size_t index);
    void StopClip();
    [[nodiscard]] bool IsClipPlaying() const;
    /// The clip playing now, if any.
    [[nodiscard]] std::optional<std::size_t> CurrentClip() const;
    [[nodiscard]] double ClipLength(std::size_t index) const;

    /// Volumes 0..100; values outside are clamped.
    void SetSoundVolume(int volume);
    [[nodiscard]] int SoundVolume() const { return soundVolume_; }
    void SetMusicVolume(int volume);
    [[nodiscard]] int MusicVolume() const { return musicVolume_; }
    void MuteSound(bool muted);
    [[nodiscard]] bool IsSoundMuted() const { return soundMuted_; }
    void MuteMusic(bool muted);
    [[nodiscard]] bool IsMusicMuted() const { return musicMuted_; }

    /// Told the name of every cue started ("Bite_dino", "BGM", "MusicClip2"), muted or not.
    void SetListener(std::function<void(std::string_view cueName)> listener);
    /// Holds every cue where it is while the app is in the background, and lets it go on.
    void SetPaused(bool paused);
    /// True when a real (or dummy) audio device is playing the cues.
    [[nodiscard]] bool HasDevice() const;

  private:
    void LoadSettings();
    void ApplySoundVolume();
    void ApplyMusicVolume();
    void Persist(std::string_view key, int value);
    void Report(std::string_view cueName) const;

    Preferences* prefs_;
    std::shared_ptr<SoundBank> ownLibrary_;  // this manager may start its workers
    std::shared_ptr<const SoundBank> library_;
    bool preparing_ = false;
    unsigned aheadThreads_ = 0;
    std::optional<Music> waitingMusic_;  // asked for before its samples were ready
    std::unique_ptr<MixerDevice> device_;
    double now_ = 0.0;
    std::array<double, kSoundCount> soundEnds_{};  // real time the latest instance ends
    std::optional<Music> music_;
    double clipEnd_ = 0.0;
    std::size_t clip_ = 0;  // the latest clip started
    int soundVolume_ = kMaxVolume;
    int musicVolume_ = kMaxVolume;
    bool soundMuted_ = false;
    bool musicMuted_ = false;
    std::function<void(std::string_view)> listener_;
};

}  // namespace platform
