#include "platform/audio/AudioManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Assert.h"
#include "engine/Log.h"
#include "platform/audio/MixerDevice.h"
#include "platform/files/Preferences.h"

namespace platform {

namespace {

AudioManager* g_instance = nullptr;
constexpr double kNotPlaying = -1.0;
// Workers making cues ahead: enough to be done well within the loading screen, while
// leaving the game's own thread a core.
constexpr unsigned kAheadThreads = 2;

}  // namespace

AudioManager::AudioManager(Preferences& prefs, Options options)
    : prefs_(&prefs),
      ownLibrary_(std::move(options.library)),
      library_(ownLibrary_ ? ownLibrary_ : std::move(options.sharedLibrary)) {
    engine::Expect(library_ != nullptr, "AudioManager: a sound bank is required");
    soundEnds_.fill(kNotPlaying);
    clipEnd_ = kNotPlaying;
    LoadSettings();
    if (options.openDevice) device_ = std::make_unique<MixerDevice>(*library_);
    ApplySoundVolume();
    ApplyMusicVolume();
    g_instance = this;
}

AudioManager::~AudioManager() {
    if (g_instance == this) g_instance = nullptr;
}

AudioManager* AudioManager::Instance() {
    return g_instance;
}

void AudioManager::Tick(double realtime) {
    now_ = realtime;
    if (!preparing_) return;
    if (aheadThreads_ == 0) library_->MakeNext();  // no threads here: one cue a frame
    if (waitingMusic_ && waitingMusic_ == music_ && library_->IsReady(*waitingMusic_)) {
        device_->PlayMusic(*waitingMusic_);
        waitingMusic_.reset();
    }
    if (library_->AllReady()) {
        preparing_ = false;
        engine::log::Info("Audio: every cue is synthesized");
    }
}

void AudioManager::PrepareAhead() {
    if (preparing_ || !HasDevice()) return;
    preparing_ = true;
    if (ownLibrary_) aheadThreads_ = ownLibrary_->MakeAhead(kAheadThreads);
}

void AudioManager::PlaySound(Sound cue) {
    const auto index = static_cast<std::size_t>(cue);
    soundEnds_[index] = std::max(soundEnds_[index], now_ + SoundLength(cue));
    if (device_) device_->PlaySound(cue);
    Report(SoundName(cue));
}

void AudioManager::StopSound(Sound cue) {
    soundEnds_[static_cast<std::size_t>(cue)] = kNotPlaying;
    if (device_) device_->StopSound(cue);
}

bool AudioManager::IsPlaying(Sound cue) const {
    return now_ < soundEnds_[static_cast<std::size_t>(cue)];
}

double AudioManager::SoundLength(Sound cue) const {
    return SoundBank::Seconds(library_->sound(cue));
}

void AudioManager::PlayMusic(Music cue) {
    if (music_ == cue) return;
    const std::optional<Music> previous = music_;
    music_ = cue;
    waitingMusic_.reset();
    if (device_) {
        // A loop still being made starts when it is ready rather than stall the frame; one
        // in the cache is read at once.
        if (preparing_ && !library_->IsReady(cue) && !library_->IsCached(cue)) {
            device_->StopMusic();
            waitingMusic_ = cue;
        } else {
            device_->PlayMusic(cue);
        }
        // The piece replaced no longer plays anywhere: a cached one waits on disk.
        if (previous) library_->Release(*previous);
    }
    Report(MusicName(cue));
}

void AudioManager::StopMusic() {
    music_.reset();
    waitingMusic_.reset();
    if (device_) device_->StopMusic();
}

void AudioManager::PlayClip(std::size_t index) {
    if (index >= ClipCount()) {
        engine::log::Warning("Audio: there is no music clip " + std::to_string(index) + " (" +
                             std::to_string(ClipCount()) + " clips)");
        return;
    }
    clipEnd_ = now_ + ClipLength(index);
    clip_ = index;
    if (device_) device_->PlayClip(index);
    Report(kClipNames[index]);
}

void AudioManager::StopClip() {
    clipEnd_ = kNotPlaying;
    if (device_) device_->StopClip();
}

bool AudioManager::IsClipPlaying() const {
    return now_ < clipEnd_;
}

std::optional<std::size_t> AudioManager::CurrentClip() const {
    if (!IsClipPlaying()) return std::nullopt;
    return clip_;
}

double AudioManager::ClipLength(std::size_t index) const {
    return index < ClipCount() ? SoundBank::Seconds(library_->clip(index)) : 0.0;
}

void AudioManager::SetSoundVolume(int volume) {
    soundVolume_ = std::clamp(volume, 0, kMaxVolume);
    ApplySoundVolume();
}

void AudioManager::SetMusicVolume(int volume) {
    musicVolume_ = std::clamp(volume, 0, kMaxVolume);
    ApplyMusicVolume();
}

void AudioManager::MuteSound(bool muted) {
    soundMuted_ = muted;
    ApplySoundVolume();
    Persist(kSoundMutedKey, muted ? 1 : 0);
}

void AudioManager::MuteMusic(bool muted) {
    musicMuted_ = muted;
    ApplyMusicVolume();
    Persist(kMusicMutedKey, muted ? 1 : 0);
}

void AudioManager::SetListener(std::function<void(std::string_view)> listener) {
    listener_ = std::move(listener);
}

void AudioManager::SetPaused(bool paused) {
    if (device_) device_->SetPaused(paused);
}

bool AudioManager::HasDevice() const {
    return device_ && device_->IsOpen();
}

void AudioManager::LoadSettings() {
    // Only the mute switches are the player's settings; volumes are set by the game
    // each run (a pause may drop the sound to 0 for a while) and start at full.
    soundMuted_ = prefs_->GetInt(kSoundMutedKey, 0) != 0;
    musicMuted_ = prefs_->GetInt(kMusicMutedKey, 0) != 0;
}

void AudioManager::ApplySoundVolume() {
    if (!device_) return;
    device_->SetSoundVolume(soundMuted_ ? 0.f : static_cast<float>(soundVolume_) / kMaxVolume);
}

void AudioManager::ApplyMusicVolume() {
    if (!device_) return;
    device_->SetMusicVolume(musicMuted_ ? 0.f : static_cast<float>(musicVolume_) / kMaxVolume);
}

void AudioManager::Persist(std::string_view key, int value) {
    // Saved only on a real change: the pause screen may set the same volume every frame.
    if (prefs_->HasKey(key) && prefs_->GetInt(key, value) == value) return;
    prefs_->SetInt(key, value);
    prefs_->Save();
}

void AudioManager::Report(std::string_view cueName) const {
    if (listener_) listener_(cueName);
}

}  // namespace platform
