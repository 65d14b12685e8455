/*
 * Runs the bot's frame as a chain of decisions where the first that applies ends the frame. The
 * run recorder looks on first, then popup answers may tap a button, then a blocked or empty arena
 * lifts the thumb, then a bomb may be used, and only after that does the bot steer. Hand carries
 * out each decision as pointer events.
 */
#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/data/GameAssets.h"
#include "core/Threat.h"
#include "engine/World.h"

namespace app::autoplay {

namespace {
constexpr std::uint64_t kBotStream = 0x9e3779b97f4a7c15ULL;  // apart from the game's own draws
constexpr float kBombReach = 1.2f;  // world units between boxes: a killer this close gets bombed
using core::kDeadlyGap;

// An enemy counts once its level lead reaches either kDeadlyGap or the player's health, and it is
// near. With health 3, a lead of 3 is enough.
bool Threatens(const ArenaView& view, const Body& e) {
    const std::int32_t gap = e.level - view.player.level;
    if (gap < kDeadlyGap && gap < view.health) return false;
    const engine::Vec2 d{std::abs(e.position.x - view.player.position.x),
                         std::abs(e.position.y - view.player.position.y)};
    // The larger of the two axis gaps, negative when the boxes overlap. Gaps of 0.5 and 1.5 give
    // 1.5, which is out of reach.
    const float clearance = std::max(d.x - e.half.x - view.player.half.x,
                                     d.y - e.half.y - view.player.half.y);
    return clearance < kBombReach;
}
}  // namespace

AutoPlayer::AutoPlayer(const Strategy& strategy, std::uint64_t seed, std::string dataLabel,
                       bool playOn)
    : playOn_(playOn),
      answers_(strategy, seed ^ kBotStream, playOn),
      recorder_(strategy.Name(), std::move(dataLabel), seed) {}

std::vector<RunRecord> AutoPlayer::TakeRecords(bool includeUnfinished) {
    // Taking the run under way ends its recording here, and the exchange empties the list, so no
    // record is handed out twice.
    if (includeUnfinished && recorder_.recording()) records_.push_back(recorder_.Take());
    return std::exchange(records_, {});
}

bool AutoPlayer::UseBomb(engine::World& world, const ArenaView& view, const Screen& screen) {
    const ScreenButton* bomb = screen.Find("BombBuffActive");
    // A giant can't be hurt, so a bomb would be wasted.
    if (!bomb || view.giant) return false;
    if (std::none_of(view.enemies.begin(), view.enemies.end(),
                     [&](const Body& e) { return Threatens(view, e); }))
        return false;
    hand_.Tap(world, bomb->centre);
    return true;
}

void AutoPlayer::BeforeFrame(engine::World& world) {
    if (finished_) return;
    const core::PlayerStatsSO& stats = SharedPlayerStats();
    const ArenaView view = LookAtArena(world, stats);
    // Observes before any input of this frame is sent, so the recorder sees the state the
    // decisions are based on.
    recorder_.Observe(world, stats, view);
    if (recorder_.done()) {
        records_.push_back(recorder_.Take());
        // With playOn the frame carries on, so the end screen can be tapped through.
        if (!playOn_) {
            finished_ = true;
            hand_.Lift(world);
            return;
        }
    }
    const Screen screen = LookAtScreen(world);
    if (const auto tap = answers_.Next(screen, world.wallTime())) {
        hand_.Tap(world, tap->centre);
        recorder_.OnTap(tap->name);
        return;
    }
    const bool tutorial = screen.Find("HideTut") != nullptr;
    if (screen.adOpen || screen.popupShown || tutorial || !view.playerPresent) {
        hand_.Lift(world);  // a thumb held down would go on steering behind the popup
        heading_.reset();
        return;
    }
    if (UseBomb(world, view, screen)) return;
    // The last heading goes back in, so the new choice can take it into account.
    heading_ = ChooseDirection(view, heading_);
    hand_.Steer(world, heading_);
}

}  // namespace app::autoplay
