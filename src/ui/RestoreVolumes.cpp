/*
 * On destruction, sets both volumes to the maximum, provided the audio manager still exists at
 * that point.
 */
#include "ui/RestoreVolumes.h"

#include "platform/audio/AudioManager.h"

namespace ui {

void RestoreVolumes::OnDestroy() {
    if (auto* audio = platform::AudioManager::Instance()) {
        audio->SetSoundVolume(platform::AudioManager::kMaxVolume);
        audio->SetMusicVolume(platform::AudioManager::kMaxVolume);
    }
}

}  // namespace ui
