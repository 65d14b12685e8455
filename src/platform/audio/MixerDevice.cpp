#include "platform/audio/MixerDevice.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <string>

#include "engine/Log.h"
#include "platform/audio/Decibels.h"

namespace platform {

namespace {

constexpr int kRequestedRate = SoundBank::kSampleRate;
constexpr int kRequestedChannels = 2;  // stereo out; the cues are mono, played centred
constexpr int kChunkFrames = 1024;     // ≈ 23 ms of latency at 44.1 kHz
constexpr int kMusicChannel = 0;
constexpr int kClipChannel = 1;
constexpr int kReservedChannels = 2;  // music and clip never lend their channels to sounds
// Every cue reaches the mix this much quieter, so that stacked cues sum without clipping;
// the limiter gives the level back and holds the sum under the ceiling.
constexpr float kHeadroomDb = -9.f;
constexpr float kCeilingDb = -1.f;
constexpr float kLimiterReleaseSeconds = 0.12f;
constexpr int kCutFadeMs = 15;  // an instance over the cap fades this fast: no click
// Tags of the looped music and the clips on their channels; sounds are tagged by their index.
constexpr int kMusicTagBase = 1000;
constexpr int kClipTagBase = 2000;

int SoundTag(Sound cue) {
    return static_cast<int>(cue);
}

std::span<const std::int16_t> Samples(const Pcm16& buffer) {
    return {buffer.data(), buffer.size()};
}

}  // namespace

MixerDevice::Lock::Lock(std::uint32_t device) : device_(device) {
    SDL_LockAudioDevice(device_);
}

MixerDevice::Lock::~Lock() {
    SDL_UnlockAudioDevice(device_);
}

MixerDevice::MixerDevice(const SoundBank& library) : library_(&library) {
    device_ = Open();
}

MixerDevice::~MixerDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // the audio thread is done after this
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint32_t MixerDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::Warning(std::string("Audio: no audio system (") + SDL_GetError() +
                             "); continuing silently");
        return 0;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kRequestedRate;
    want.format = AUDIO_F32SYS;
    want.channels = kRequestedChannels;
    want.samples = kChunkFrames;
    want.callback = &MixerDevice::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our float stereo to whatever the hardware takes.
    deviceRate_ = kRequestedRate;
    deviceChannels_ = kRequestedChannels;
    mixer_ = std::make_unique<Mixer>(deviceRate_, kReservedChannels, DbToGain(kHeadroomDb));
    limiter_ = std::make_unique<Limiter>(deviceRate_, kCeilingDb, -kHeadroomDb,
                                         kLimiterReleaseSeconds);
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        engine::log::Warning(std::string("Audio: cannot open the audio device (") +
                             SDL_GetError() + "); continuing silently");
        return 0;
    }
    SDL_PauseAudioDevice(device, 0);
    engine::log::Info("Audio: device open (" + std::to_string(deviceRate_) + " Hz, " +
                      std::to_string(deviceChannels_) + " channels, driver " +
                      (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ")");
    return device;
}

void MixerDevice::Fill(void* device, unsigned char* stream, int bytes) {
    auto& self = *static_cast<MixerDevice*>(device);
    if (bytes <= 0) return;
    auto* samples = reinterpret_cast<float*>(stream);
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) /
                               static_cast<std::size_t>(self.deviceChannels_);
    self.mixer_->Mix(samples, frames, self.deviceChannels_);
    self.limiter_->Process(samples, frames, self.deviceChannels_);
}

void MixerDevice::PlaySound(Sound cue) {
    if (!IsOpen()) return;
    // Made (or waited for) before the lock: the audio thread never waits on synthesis.
    const std::span<const std::int16_t> samples = Samples(library_->sound(cue));
    const Lock lock(device_);
    ForgetFinished(cue);
    auto& playing = soundChannels_[static_cast<std::size_t>(cue)];
    if (playing.size() >= kMaxCopiesPerCue) {
        mixer_->FadeOut(playing.front(), kCutFadeMs);
        playing.erase(playing.begin());
    }
    const int channel = mixer_->Play(Mixer::kAnyFreeChannel, samples, SoundTag(cue), false);
    if (channel >= 0) playing.push_back(channel);
}

std::size_t MixerDevice::PlayingCopies(Sound cue) const {
    if (!IsOpen()) return 0;
    const Lock lock(device_);
    std::size_t copies = 0;
    for (int channel = kReservedChannels; channel < Mixer::kChannelCount; ++channel) {
        if (mixer_->Tag(channel) == SoundTag(cue) && !mixer_->FadingOut(channel)) ++copies;
    }
    return copies;
}

void MixerDevice::StopSound(Sound cue) {
    if (!IsOpen()) return;
    const Lock lock(device_);
    auto& playing = soundChannels_[static_cast<std::size_t>(cue)];
    for (const int channel : playing) {
        // The channel may since have been given to another sound.
        if (mixer_->Tag(channel) == SoundTag(cue)) mixer_->Halt(channel);
    }
    playing.clear();
}

void MixerDevice::ForgetFinished(Sound cue) {
    std::erase_if(soundChannels_[static_cast<std::size_t>(cue)],
                  [this, cue](int channel) { return mixer_->Tag(channel) != SoundTag(cue); });
}

void MixerDevice::PlayMusic(Music cue) {
    if (!IsOpen()) return;
    const std::span<const std::int16_t> samples = Samples(library_->music(cue));
    const Lock lock(device_);
    mixer_->Play(kMusicChannel, samples, kMusicTagBase + static_cast<int>(cue), true);
}

void MixerDevice::StopMusic() {
    if (!IsOpen()) return;
    const Lock lock(device_);
    mixer_->Halt(kMusicChannel);
}

void MixerDevice::PlayClip(std::size_t index) {
    if (!IsOpen() || index >= kClipCount) return;
    const std::span<const std::int16_t> samples = Samples(library_->clip(index));
    const Lock lock(device_);
    mixer_->Play(kClipChannel, samples, kClipTagBase + static_cast<int>(index), false);
}

void MixerDevice::StopClip() {
    if (!IsOpen()) return;
    const Lock lock(device_);
    mixer_->Halt(kClipChannel);
}

void MixerDevice::SetSoundVolume(float volume) {
    if (!IsOpen()) return;
    const Lock lock(device_);
    for (int channel = kReservedChannels; channel < Mixer::kChannelCount; ++channel)
        mixer_->SetVolume(channel, volume);
}

void MixerDevice::SetMusicVolume(float volume) {
    if (!IsOpen()) return;
    const Lock lock(device_);
    mixer_->SetVolume(kMusicChannel, volume);
    mixer_->SetVolume(kClipChannel, volume);
}

void MixerDevice::SetPaused(bool paused) {
    if (IsOpen()) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace platform
