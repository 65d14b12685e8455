#pragma once
// Random music: whenever nothing plays, picks a clip of the playlist at random, never one of
// the last (clips ÷ 2) picks, and plays it once. The history starts filled with 0, so clip 0
// waits until every history slot has been overwritten; with fewer than two clips nothing
// plays. Clips are the audio manager's playlist clips, by number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"

namespace platform {
class AudioManager;
}

namespace ui {

class PlayBGM final : public engine::Component {
  public:
    // Scene settings.
    /// The playlist: clip numbers of the audio manager (each < its ClipCount()).
    std::vector<std::size_t> audioClipArray;
    /// The player; the live audio manager when left empty.
    platform::AudioManager* audioSource = nullptr;
    /// A clip takes over from the looped music cue instead of playing on top of it.
    bool replacesLoopedMusic = true;

    std::int32_t audioClipIndex = 0;          // the last pick, an index into audioClipArray
    std::vector<std::int32_t> previousArray;  // the recent picks, made on the first pick
    std::int32_t previousArrayIndex = 0;      // the next history slot to overwrite

    void Awake() override;
    void Update() override;
    /// Stops the clip it started, so it does not play on into the next scene.
    void OnDisable() override;

    /// The next clip, or none when the playlist has fewer than two clips.
    [[nodiscard]] std::optional<std::size_t> GetRandomAudioClip();

  private:
    [[nodiscard]] bool InHistory(std::int32_t index) const;

    bool historyMade_ = false;
    bool started_ = false;
};

}  // namespace ui
