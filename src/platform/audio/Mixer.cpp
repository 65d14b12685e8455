/*
 * Plays 16-bit mono cues on a fixed array of voices and sums them into a float buffer. Play fills
 * a voice with a view of the caller's samples, and Mix clears the output, lets Add write each
 * active voice into it, and halts those that report their end. A voice counts as active while its
 * sample span is non-empty, so Halt frees a channel by emptying the span. There is no locking
 * here: callers on different threads must serialize their calls.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float kFullScale = 32767.f;
}  // namespace

Mixer::Mixer(int sampleRate, int reserved, float gain)
    : sampleRate_(sampleRate), reserved_(std::clamp(reserved, 0, kChannelCount)), gain_(gain) {}

bool Mixer::Valid(int channel) const {
    return channel >= 0 && channel < kChannelCount;
}

int Mixer::Play(int channel, std::span<const std::int16_t> samples, int tag, bool loop) {
    if (samples.empty()) {
        Halt(channel);  // what played there is replaced all the same: by silence
        return -1;
    }
    if (channel == kAnyFreeChannel) {
        // The search starts past the reserved channels: with 2 reserved, the first candidate is
        // channel 2.
        const auto begin = voices_.begin() + reserved_;
        const auto free =
            std::find_if(begin, voices_.end(), [](const Voice& v) { return !Active(v); });
        if (free == voices_.end()) return -1;
        channel = static_cast<int>(free - voices_.begin());
    }
    if (!Valid(channel)) return -1;
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    // Volume belongs to the channel rather than the cue, so it is carried over while position and
    // fade state start afresh.
    const float volume = voice.volume;
    voice = Voice{samples, 0, tag, loop, false, 1.f, 0.f, volume};
    return channel;
}

void Mixer::Halt(int channel) {
    if (!Valid(channel)) return;
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    voice.samples = {};
    voice.tag = kNoTag;
    voice.fading = false;
}

void Mixer::HaltAll() {
    for (int channel = 0; channel < kChannelCount; ++channel) Halt(channel);
}

void Mixer::FadeOut(int channel, int ms) {
    if (!Valid(channel) || !Playing(channel)) return;
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    // At 44100 Hz, 15 ms gives 661.5 frames, so a voice at full fadeGain loses about 0.0015 per
    // frame. Dividing the current fadeGain means a repeated call ramps from the level already
    // reached.
    const float frames = static_cast<float>(std::max(ms, 1)) * static_cast<float>(sampleRate_) / 1000.f;
    voice.fading = true;
    voice.fadeStep = voice.fadeGain / std::max(frames, 1.f);
}

void Mixer::SetVolume(int channel, float volume) {
    if (Valid(channel)) voices_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.f, 1.f);
}

bool Mixer::Playing(int channel) const {
    return Valid(channel) && Active(voices_[static_cast<std::size_t>(channel)]);
}

bool Mixer::FadingOut(int channel) const {
    return Playing(channel) && voices_[static_cast<std::size_t>(channel)].fading;
}

int Mixer::Tag(int channel) const {
    return Playing(channel) ? voices_[static_cast<std::size_t>(channel)].tag : kNoTag;
}

bool Mixer::Add(Voice& voice, float* out, std::size_t frames, int outChannels) const {
    const auto width = static_cast<std::size_t>(outChannels);
    const float level = gain_ * voice.volume / kFullScale;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The end is checked before reading, so a one-shot that finishes exactly with the block
        // stays active until the next Mix call. A loop wraps here in mid-block without a gap.
        if (voice.position >= voice.samples.size()) {
            if (!voice.loop) return false;
            voice.position = 0;
        }
        float sample = static_cast<float>(voice.samples[voice.position++]) * level;
        if (voice.fading) {
            voice.fadeGain -= voice.fadeStep;
            // Frames added earlier in this block stay in the output; only the rest of the voice is
            // dropped.
            if (voice.fadeGain <= 0.f) return false;
            sample *= voice.fadeGain;
        }
        float* at = out + frame * width;
        for (std::size_t c = 0; c < width; ++c) at[c] += sample;
    }
    return true;
}

void Mixer::Mix(float* out, std::size_t frames, int outChannels) {
    if (outChannels <= 0) return;
    std::fill(out, out + frames * static_cast<std::size_t>(outChannels), 0.f);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        Voice& voice = voices_[static_cast<std::size_t>(channel)];
        if (Active(voice) && !Add(voice, out, frames, outChannels)) Halt(channel);
    }
}

}  // namespace platform
