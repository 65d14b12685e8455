#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr int kRequestedRate = CueLibrary::kSampleRate;
constexpr int kRequestedChannels = 2;  // stereo out; the cues are mono, played centred
constexpr int kChunkFrames = 1024;     // ≈ 23 ms of latency at 44.1 kHz
constexpr int kMixChannels = 24;       // simultaneous sounds, music and clip included
constexpr int kMusicChannel = 0;
constexpr int kClipChannel = 1;
constexpr int kReservedChannels = 2;  // music and clip never lend their channels to sounds
constexpr int kLoopForever = -1;
constexpr int kAnyFreeChannel = -1;
// Every cue reaches the mixer this much quieter, so that stacked cues sum without
// clipping; the limiter gives the level back and holds the sum under the ceiling.
constexpr float kHeadroomDb = -9.f;
constexpr float kCeilingDb = -1.f;
constexpr float kLimiterReleaseSeconds = 0.12f;
constexpr int kCutFadeMs = 15;  // an instance over the cap fades this fast: no click

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

MixerDevice::MixerDevice(const CueLibrary& library) : library_(&library) {
    open_ = Open();
}

Mix_Chunk* MixerDevice::Chunk(Cue& cue, const synth::Buffer& samples) const {
    if (!cue.chunk && cue.pcm.empty()) cue = Convert(samples);
    return cue.chunk.get();
}

MixerDevice::~MixerDevice() {
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        // Chunks go before the device closes.
        for (auto& cue : sounds_) cue.chunk.reset();
        for (auto& cue : music_) cue.chunk.reset();
        for (auto& cue : clips_) cue.chunk.reset();
        Mix_CloseAudio();
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::Warning(std::string("Audio: no audio system (") + SDL_GetError() +
                             "); continuing silently");
        return false;
    }
    subsystemStarted_ = true;
    if (Mix_OpenAudio(kRequestedRate, AUDIO_S16SYS, kRequestedChannels, kChunkFrames) != 0) {
        engine::log::Warning(std::string("Audio: cannot open the audio device (") + Mix_GetError() +
                             "); continuing silently");
        return false;
    }
    Uint16 format = 0;
    if (Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_) == 0) {
        engine::log::Warning("Audio: the audio device gives no format; continuing silently");
        Mix_CloseAudio();
        return false;
    }
    deviceFormat_ = format;
    Mix_AllocateChannels(kMixChannels);
    Mix_ReserveChannels(kReservedChannels);
    if (format == AUDIO_S16SYS || format == AUDIO_F32SYS) {
        limiter_ = std::make_unique<Limiter>(deviceRate_, kCeilingDb, -kHeadroomDb,
                                             kLimiterReleaseSeconds);
        Mix_SetPostMix(&MixerDevice::PostMix, this);
    } else {
        engine::log::Warning("Audio: the device's sample format has no limiter; stacked sounds "
                             "may clip");
    }
    engine::log::Info("Audio: device open (" + std::to_string(deviceRate_) + " Hz, " +
                      std::to_string(deviceChannels_) + " channels, driver " +
                      (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ")");
    return true;
}

void MixerDevice::PostMix(void* device, unsigned char* stream, int bytes) {
    auto& self = *static_cast<MixerDevice*>(device);
    if (!self.limiter_ || bytes <= 0) return;
    const auto channels = static_cast<std::size_t>(self.deviceChannels_);
    if (self.deviceFormat_ == AUDIO_F32SYS) {
        const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) / channels;
        self.limiter_->Process(reinterpret_cast<float*>(stream), frames, self.deviceChannels_);
    } else {
        const std::size_t frames =
            static_cast<std::size_t>(bytes) / sizeof(std::int16_t) / channels;
        self.limiter_->Process(reinterpret_cast<std::int16_t*>(stream), frames,
                               self.deviceChannels_);
    }
}

MixerDevice::Cue MixerDevice::Convert(const synth::Buffer& samples) const {
    Cue cue;
    if (samples.empty()) return cue;
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, CueLibrary::kSampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_);
    const std::size_t bytes = samples.size() * sizeof(float);
    if (built < 0) {
        engine::log::Warning(std::string("Audio: cannot convert a cue (") + SDL_GetError() + ")");
        return cue;
    }
    cue.pcm.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(cue.pcm.data(), samples.data(), bytes);
    if (limiter_) {
        const float headroom = synth::DbToGain(kHeadroomDb);
        auto* floats = reinterpret_cast<float*>(cue.pcm.data());
        for (std::size_t i = 0; i < samples.size(); ++i) floats[i] *= headroom;
    }
    std::size_t converted = bytes;
    if (built > 0) {
        cvt.buf = cue.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            engine::log::Warning(std::string("Audio: cannot convert a cue (") + SDL_GetError() +
                                 ")");
            cue.pcm.clear();
            return cue;
        }
        converted = static_cast<std::size_t>(cvt.len_cvt);
    }
    cue.pcm.resize(converted);
    cue.chunk.reset(Mix_QuickLoad_RAW(cue.pcm.data(), static_cast<Uint32>(cue.pcm.size())));
    return cue;
}

void MixerDevice::PlaySound(Sound cue) {
    const auto index = static_cast<std::size_t>(cue);
    if (!open_) return;
    Mix_Chunk* chunk = Chunk(sounds_[index], library_->sound(cue));
    if (!chunk) return;
    ForgetFinished(cue);
    auto& playing = soundChannels_[index];
    if (playing.size() >= kMaxCopiesPerCue) {
        Mix_FadeOutChannel(playing.front(), kCutFadeMs);
        playing.erase(playing.begin());
    }
    const int channel = Mix_PlayChannel(kAnyFreeChannel, chunk, 0);
    if (channel >= 0) soundChannels_[index].push_back(channel);
}

std::size_t MixerDevice::PlayingCopies(Sound cue) const {
    if (!open_) return 0;
    const Mix_Chunk* chunk = sounds_[static_cast<std::size_t>(cue)].chunk.get();
    std::size_t copies = 0;
    for (int channel = kReservedChannels; channel < kMixChannels; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk &&
            Mix_FadingChannel(channel) != MIX_FADING_OUT)
            ++copies;
    }
    return copies;
}

void MixerDevice::StopSound(Sound cue) {
    const auto index = static_cast<std::size_t>(cue);
    if (!open_) return;
    for (const int channel : soundChannels_[index]) {
        // The channel may since have been given to another sound.
        if (Mix_GetChunk(channel) == sounds_[index].chunk.get()) Mix_HaltChannel(channel);
    }
    soundChannels_[index].clear();
}

void MixerDevice::ForgetFinished(Sound cue) {
    auto& channels = soundChannels_[static_cast<std::size_t>(cue)];
    const Mix_Chunk* chunk = sounds_[static_cast<std::size_t>(cue)].chunk.get();
    std::erase_if(channels, [chunk](int channel) {
        return Mix_Playing(channel) == 0 || Mix_GetChunk(channel) != chunk;
    });
}

void MixerDevice::PlayMusic(Music cue) {
    if (!open_) return;
    if (Mix_Chunk* chunk = Chunk(music_[static_cast<std::size_t>(cue)], library_->music(cue)))
        Mix_PlayChannel(kMusicChannel, chunk, kLoopForever);
}

void MixerDevice::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
}

void MixerDevice::PlayClip(std::size_t index) {
    if (!open_ || index >= kClipCount) return;
    if (Mix_Chunk* chunk = Chunk(clips_[index], library_->clip(index)))
        Mix_PlayChannel(kClipChannel, chunk, 0);
}

void MixerDevice::StopClip() {
    if (open_) Mix_HaltChannel(kClipChannel);
}

void MixerDevice::SetSoundVolume(float volume) {
    if (!open_) return;
    for (int channel = kReservedChannels; channel < kMixChannels; ++channel) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void MixerDevice::SetMusicVolume(float volume) {
    if (!open_) return;
    Mix_Volume(kMusicChannel, MixerVolume(volume));
    Mix_Volume(kClipChannel, MixerVolume(volume));
}

}  // namespace platform
