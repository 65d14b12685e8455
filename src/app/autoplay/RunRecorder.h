#pragma once
// Watches a run as it goes and writes down its figures (RunRecord): when each level was
// reached, what was on screen, the bites by how much bigger the biter was, deaths,
// revives, waves, items, offers, ads, and how and when the run ended. It only looks; it
// changes nothing in the game.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/ArenaView.h"
#include "app/autoplay/RunRecord.h"

namespace engine {
class World;
}
namespace core {
class GameManager;
struct PlayerStatsSO;
}  // namespace core

namespace app::autoplay {

class RunRecorder {
  public:
    RunRecorder(std::string strategy, std::string data, std::uint64_t seed);

    /// Once a frame, before it runs, with what the bot sees of the arena this frame.
    void Observe(const engine::World& world, const core::PlayerStatsSO& stats,
                 const ArenaView& view);
    /// The bot pressed a button; a watch button asks for its offer's video.
    void OnTap(std::string_view button);

    /// A run is being recorded (a game scene has begun play).
    [[nodiscard]] bool recording() const { return started_; }
    /// The run ended and the end screen has shown its rank.
    [[nodiscard]] bool done() const { return done_; }
    [[nodiscard]] const RunRecord& record() const { return record_; }
    /// Hands the finished (or, at quit, the unfinished) record over and starts afresh.
    [[nodiscard]] RunRecord Take();

  private:
    void Begin(const engine::World& world, const core::PlayerStatsSO& stats);
    void FollowLevel(const core::GameManager& game, const core::PlayerStatsSO& stats);
    void FollowHealth(const core::PlayerStatsSO& stats, const ArenaView& view);
    void FollowFlags(const engine::World& world, const core::GameManager& game);
    void FollowPanels();
    void FollowAds(const engine::World& world);
    void FollowItems(const ArenaView& view);
    void TakeSample(const core::GameManager& game, const core::PlayerStatsSO& stats,
                    const ArenaView& view);
    void FollowEnd(const engine::World& world, const core::GameManager& game);
    [[nodiscard]] double Now(const engine::World& world) const;

    RunRecord record_;
    std::string strategy_, data_;
    std::uint64_t seed_;
    const core::GameManager* game_ = nullptr;  // the run being recorded
    std::uint64_t gameId_ = 0;   // its controller's object
    std::uint64_t spentId_ = 0;  // the controller of the run taken last, never recorded again
    bool started_ = false;
    bool done_ = false;
    double startTime_ = 0.0, startRealTime_ = 0.0;
    double nextSample_ = 0.0;
    double lastDeath_ = 0.0;
    std::optional<double> endShownAt_;  // real clock
    std::int32_t lastHealth_ = 0;
    std::int32_t reached_ = 0;
    bool wasDead_ = false, wasWave_ = false, wasAd_ = false;
    std::vector<bool> panelsShown_;
    struct SeenItem {
        const void* object;
        Body last;
    };
    std::vector<SeenItem> items_;
    Body lastPlayer_;
    std::optional<std::string> askedFor_;  // the offer whose video the bot asked for last
};

}  // namespace app::autoplay
