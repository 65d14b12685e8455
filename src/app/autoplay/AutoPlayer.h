#pragma once
// The built-in autoplay player. Once a frame, before the frame's events are dispatched,
// it looks at the screen and the arena, taps what its strategy answers, otherwise steers
// with the joystick towards meals and away from biters, and records the run. All its
// input goes through the pointer stream like a player's touches. Headless with a seed,
// a run replays exactly: the bot draws from its own random source, seeded from the run's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Hand.h"
#include "app/autoplay/PopupAnswers.h"
#include "app/autoplay/RunRecorder.h"
#include "app/autoplay/Steering.h"
#include "app/autoplay/Strategy.h"

namespace engine {
class World;
}

namespace app::autoplay {

class AutoPlayer {
  public:
    /// playOn: go on into the next run after the end screen; otherwise stop after one.
    AutoPlayer(const Strategy& strategy, std::uint64_t seed, std::string dataLabel, bool playOn);

    void BeforeFrame(engine::World& world);

    /// One run was played to its end and playOn is off: nothing more will happen.
    [[nodiscard]] bool finished() const { return finished_; }
    /// The runs recorded so far; with `includeUnfinished` also the one under way.
    [[nodiscard]] std::vector<RunRecord> TakeRecords(bool includeUnfinished);

  private:
    [[nodiscard]] bool UseBomb(engine::World& world, const ArenaView& view, const Screen& screen);

    bool playOn_;
    Hand hand_;
    PopupAnswers answers_;
    RunRecorder recorder_;
    std::optional<engine::Vec2> heading_;
    std::vector<RunRecord> records_;
    bool finished_ = false;
};

}  // namespace app::autoplay
