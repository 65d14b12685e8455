#pragma once
// Sound and haptic shorthands for the popups; each tolerates a missing device manager
// (tests, start-up).
#include "platform/audio/AudioCues.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Haptics.h"

namespace ui::feedback {

inline void Play(platform::Sound cue) {
    if (auto* audio = platform::AudioManager::Instance()) audio->PlaySound(cue);
}

inline void Stop(platform::Sound cue) {
    if (auto* audio = platform::AudioManager::Instance()) audio->StopSound(cue);
}

[[nodiscard]] inline bool IsPlaying(platform::Sound cue) {
    const auto* audio = platform::AudioManager::Instance();
    return audio != nullptr && audio->IsPlaying(cue);
}

inline void StopIfPlaying(platform::Sound cue) {
    if (IsPlaying(cue)) Stop(cue);
}

inline void SetSoundVolume(int volume) {
    if (auto* audio = platform::AudioManager::Instance()) audio->SetSoundVolume(volume);
}

inline void LightHaptic() {
    if (auto* haptics = platform::Haptics::Instance())
        haptics->Play(platform::HapticPreset::LightImpact);
}

/// What every popup button does first: the soft pop and a light tap.
inline void ButtonPress() {
    Play(platform::Sound::Button_sound);
    LightHaptic();
}

}  // namespace ui::feedback
