/*
 * Polls the player each frame and, once no clip is playing, draws a random one and starts it. The
 * draws share a ring of recent playlist indices, which bars those picks from the next draw.
 */
#include "ui/PlayBGM.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/World.h"
#include "platform/audio/AudioManager.h"

namespace ui {

void PlayBGM::Awake() {
    if (!audioSource) audioSource = platform::AudioManager::Instance();
}

void PlayBGM::Update() {
    if (!audioSource || audioSource->IsClipPlaying()) return;
    const std::optional<std::size_t> clip = GetRandomAudioClip();
    if (!clip) return;
    // The playlist is this scene's music: two tunes at once would clash.
    if (replacesLoopedMusic) audioSource->StopMusic();
    audioSource->PlayClip(*clip);
    started_ = true;
}

void PlayBGM::OnDisable() {
    if (started_ && audioSource) audioSource->StopClip();
    // Cleared so that a later disable leaves a clip started by someone else alone.
    started_ = false;
}

std::optional<std::size_t> PlayBGM::GetRandomAudioClip() {
    const auto count = static_cast<std::int32_t>(audioClipArray.size());
    if (!historyMade_) {
        // Five clips give two slots. The size is fixed at the first pick, so the playlist must not
        // shrink or grow after that.
        previousArray.assign(static_cast<std::size_t>(count / 2), 0);
        historyMade_ = true;
    }
    if (previousArray.empty()) return std::nullopt;
    // The history is always shorter than the playlist, so a free index exists.
    do {
        audioClipIndex = world().random().Range(0, count);
    } while (InHistory(audioClipIndex));
    previousArray[static_cast<std::size_t>(previousArrayIndex)] = audioClipIndex;
    // Wraps around: two slots are written 0, 1, 0, so the oldest pick is forgotten first.
    previousArrayIndex = (previousArrayIndex + 1) % static_cast<std::int32_t>(previousArray.size());
    return audioClipArray[static_cast<std::size_t>(audioClipIndex)];
}

bool PlayBGM::InHistory(std::int32_t index) const {
    return std::find(previousArray.begin(), previousArray.end(), index) != previousArray.end();
}

}  // namespace ui
