/*
 * Builds one RunRecord by comparing each frame with what the previous one left in the members.
 * Observe drives it: it notes offers and ads while the game waits to start, calls Begin once play
 * is on, then runs the followers in a fixed order and ends with FollowEnd, which decides the
 * outcome. Counts rise when a state changes, not while it lasts, so the was... flags, the item
 * list and the last player body carry over between calls. Once done_ is set nothing more is
 * recorded until Take hands the record over and resets everything.
 */
#include "app/autoplay/RunRecorder.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/GameManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "platform/services/AdMediation.h"
#include "services/HouseAdOverlay.h"
#include "ui/PopupManager.h"
#include "ui/Rank.h"
#include "ui/RankItemPlayer.h"
#include "world/EnemySpawner.h"

namespace app::autoplay {

namespace {
constexpr double kRankWaitSeconds = 6.0;  // real time: the board's climb takes 2.5 s
constexpr float kTouchSlack = 0.3f;       // world units: an item that vanished this close was taken

struct PanelOffer {
    ui::Popup panel;
    const char* offer;
};
// The labels must match those in kWatchButtons: they are the keys of offersShown and offersTaken,
// so a different spelling would split one offer into two.
constexpr PanelOffer kOfferPanels[] = {
    {ui::Popup::Reward, "wheel"},     {ui::Popup::Breakthrough, "breakthrough"},
    {ui::Popup::BombOffer, "bomb"},   {ui::Popup::DoubleOffer, "double"},
    {ui::Popup::StackOffer, "stack"}, {ui::Popup::Dead, "revive"},
};

struct WatchButton {
    std::string_view button;
    const char* offer;
};
constexpr WatchButton kWatchButtons[] = {
    {"AdsRewardButton", "wheel"}, {"BreakthroughAdsButton", "breakthrough"},
    {"WatchAdsBomb", "bomb"},     {"WatchAdsDouble", "double"},
    {"WatchAdsStack", "stack"},   {"ReviveAdsButton", "revive"},
};

// Null when there is no popup state or it is of another class, so callers test the result.
const ui::PopupManager* Popups() {
    return dynamic_cast<const ui::PopupManager*>(core::PopupState::Instance.get());
}

bool PanelShown(const ui::PopupManager& popups, ui::Popup panel) {
    const engine::GameObject* o = popups.popupList[ui::Index(panel)];
    return o && !o->destroyed() && o->activeInHierarchy();
}

// Boxes must come within the slack on both axes. With half widths 0.5 and 0.4 and a slack of 0.3,
// the centres must be less than 1.2 apart in x, and likewise in y.
bool Touching(const Body& a, const Body& b, float slack) {
    return std::abs(a.position.x - b.position.x) < a.half.x + b.half.x + slack &&
           std::abs(a.position.y - b.position.y) < a.half.y + b.half.y + slack;
}

// Reads the first run of digits and ignores what surrounds it, so "#42" gives 42. Text without
// digits, or a number too large for 32 bits, gives none.
std::optional<std::int32_t> ParseRank(const std::string& text) {
    const std::size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos) return std::nullopt;
    std::int32_t value = 0;
    const char* begin = text.data() + start;
    if (std::from_chars(begin, text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

/// The level a run counts: a giant's borrowed levels are not the player's own.
std::int32_t OwnLevel(const core::GameManager& game, const core::PlayerStatsSO& stats) {
    return game.stackExpCount == 0 ? stats.playerLevel : stats.currentPlayerLevel;
}
}  // namespace

RunRecorder::RunRecorder(std::string strategy, std::string data, std::uint64_t seed)
    : strategy_(std::move(strategy)), data_(std::move(data)), seed_(seed) {
    record_.strategy = strategy_;
    record_.data = data_;
    record_.seed = seed_;
}

// The id of the run just taken has to outlive the reset, which would clear it. Otherwise the next
// Observe would find the same controller still alive and record the finished game as a new run. If
// nothing had started, the older spent id is kept.
RunRecord RunRecorder::Take() {
    RunRecord out = std::move(record_);
    const std::uint64_t spent = started_ ? gameId_ : spentId_;
    *this = RunRecorder(strategy_, data_, seed_);
    spentId_ = spent;
    return out;
}

double RunRecorder::Now(const engine::World& world) const {
    return world.time() - startTime_;
}

void RunRecorder::OnTap(std::string_view button) {
    for (const WatchButton& w : kWatchButtons)
        if (w.button == button) askedFor_ = w.offer;
}

// Levels up to the starting one count as reached at time 0: a start at level 3 fills entries 0 to
// 3. Health is taken here too, so the first FollowHealth compares with a real value and sees no
// false bite.
void RunRecorder::Begin(const engine::World& world, const core::PlayerStatsSO& stats) {
    started_ = true;
    startTime_ = world.time();
    startRealTime_ = world.wallTime();
    record_.startLevel = stats.playerLevel;
    reached_ = stats.playerLevel;
    for (std::int32_t l = 0; l <= reached_ && l < kLevels; ++l)
        record_.levelTimes[static_cast<std::size_t>(l)] = 0.0;
    lastHealth_ = stats.health;
}

void RunRecorder::Observe(const engine::World& world, const core::PlayerStatsSO& stats,
                          const ArenaView& view) {
    if (done_) return;
    const core::GameManager* game = core::GameManager::Instance;
    const bool live = game && !game->gameObject().destroyed();
    const std::uint64_t id = live ? game->gameObject().id() : 0;
    // A missing or destroyed controller has id 0, so both leaving the scene and loading a new one
    // end the record here, with the outcome it had.
    if (started_ && id != gameId_) {
        done_ = true;  // the run was left before its end
        return;
    }
    if (!live || id == spentId_) return;
    if (!started_) {
        game_ = game;
        gameId_ = id;
        // The wheel's offer comes before play; its panel is followed from the start.
        FollowPanels();
        FollowAds(world);
        if (!game->isPlaying) return;
        Begin(world, stats);
    }
    // The followers below use endTime as the current time, so it is set before them. It stops
    // advancing once the outcome is known, while the calls go on for the rank.
    if (record_.outcome == "unfinished") {
        record_.endTime = Now(world);
        record_.endRealTime = world.wallTime() - startRealTime_;
    }
    FollowLevel(*game, stats);
    FollowHealth(stats, view);
    FollowFlags(world, *game);
    FollowPanels();
    FollowAds(world);
    FollowItems(view);
    TakeSample(*game, stats, view);
    FollowEnd(world, *game);
}

void RunRecorder::FollowLevel(const core::GameManager& game, const core::PlayerStatsSO& stats) {
    record_.mode = game.Mode;
    record_.score = stats.playerExpTotal;
    // Mode and score are still updated for a giant, but its borrowed level must not enter
    // finalLevel or levelTimes.
    if (game.stackExpCount != 0) return;
    const std::int32_t level = OwnLevel(game, stats);
    record_.finalLevel = level;
    // A jump over several levels gives each the same time: from 3 to 5, entries 4 and 5 are both
    // filled. A level already reached keeps its first time.
    for (std::int32_t l = reached_ + 1; l <= level && l < kLevels; ++l)
        record_.levelTimes[static_cast<std::size_t>(l)] = record_.endTime;
    reached_ = std::max(reached_, level);
}

void RunRecorder::FollowHealth(const core::PlayerStatsSO& stats, const ArenaView& view) {
    const std::int32_t lost = lastHealth_ - stats.health;
    lastHealth_ = stats.health;
    // Healing only moves the baseline for the next comparison.
    if (lost <= 0) return;
    // The biter is the biggest dinosaur touching the player where it was last seen.
    std::int32_t gap = std::min(lost, 3);
    std::int32_t biggest = -1;
    for (const Body& e : view.enemies)
        if (e.level > lastPlayer_.level && Touching(e, lastPlayer_, kTouchSlack))
            biggest = std::max(biggest, e.level);
    // Without a biter in reach the hearts lost stand in for the gap. Otherwise, a level 4 player
    // touched by levels 5 and 9 gets gap 5, which clamps to 3 and counts in the last slot.
    if (biggest >= 0) gap = biggest - lastPlayer_.level;
    record_.hitsByGap[static_cast<std::size_t>(std::clamp(gap, 1, 3) - 1)] += 1;
}

void RunRecorder::FollowFlags(const engine::World& world, const core::GameManager& game) {
    const double now = Now(world);
    // Runs before FollowEnd, which takes lastDeath_ as the end time of a lost run.
    if (game.isDeadScene && !wasDead_) {
        record_.deaths += 1;
        lastDeath_ = now;
    }
    const ui::PopupManager* popups = Popups();
    // The dead state also ends when the run is over or replayed; only leaving it to play on is a
    // revive.
    if (!game.isDeadScene && wasDead_ && !game.isGameOver && !(popups && popups->isReplay))
        record_.revives += 1;
    wasDead_ = game.isDeadScene;
    const world::EnemySpawner* spawner = world::EnemySpawner::Instance;
    const bool wave = spawner && spawner->isEventSpawn;
    if (wave && !wasWave_) record_.waves += 1;
    wasWave_ = wave;
}

void RunRecorder::FollowPanels() {
    const ui::PopupManager* popups = Popups();
    if (!popups) return;
    // The list is empty in a fresh recorder, so a panel already open at the first look counts as
    // shown once.
    panelsShown_.resize(std::size(kOfferPanels), false);
    for (std::size_t i = 0; i < std::size(kOfferPanels); ++i) {
        const bool shown = PanelShown(*popups, kOfferPanels[i].panel);
        if (shown && !panelsShown_[i]) record_.offersShown[kOfferPanels[i].offer] += 1;
        panelsShown_[i] = shown;
    }
}

void RunRecorder::FollowAds(const engine::World& world) {
    const auto* overlay = world.FindObjectOfType<services::HouseAdOverlay>();
    const bool open = overlay && overlay->fullScreenOpen();
    if (open && !wasAd_) {
        record_.adsShown[std::string(platform::AdFormatName(overlay->format()))] += 1;
        // An offer counts as taken when its video comes up.
        if (overlay->format() == platform::AdFormat::Rewarded && askedFor_)
            record_.offersTaken[*askedFor_] += 1;
        // Any full-screen ad uses up the request, even one of another format, so an old tap cannot
        // be credited to a later video.
        askedFor_.reset();
    }
    wasAd_ = open;
}

void RunRecorder::FollowItems(const ArenaView& view) {
    const core::GameManager* game = game_;
    const ui::PopupManager* popups = Popups();
    // Items that disappear as the run ends were not picked up, even if the player stood beside
    // them.
    const bool ending = game->isGameOver || (popups && popups->isReplay);
    std::vector<SeenItem> now;
    for (const Body& item : view.items) {
        const auto was = std::find_if(items_.begin(), items_.end(),
                                      [&](const SeenItem& s) { return s.object == item.object; });
        if (was == items_.end()) record_.itemsMet += 1;
        now.push_back({item.object, item});
    }
    for (const SeenItem& s : items_) {
        const bool stays = std::any_of(now.begin(), now.end(),
                                       [&](const SeenItem& n) { return n.object == s.object; });
        // An item gone from the view counts as taken only if its last box was near the player's
        // last box; others left or expired.
        if (!stays && !ending && Touching(s.last, lastPlayer_, kTouchSlack)) record_.itemsTaken += 1;
    }
    items_ = std::move(now);
    // Updated last, because FollowHealth and the check above need the player's body from the
    // previous look. It keeps its old value while the player is absent.
    if (view.playerPresent) lastPlayer_ = view.player;
}

void RunRecorder::TakeSample(const core::GameManager& game, const core::PlayerStatsSO& stats,
                             const ArenaView& view) {
    const core::PopupState* popups = core::PopupState::Instance;
    if (!view.playerPresent || game.isDeadScene || (popups && popups->isPopupShow)) return;
    if (record_.endTime < nextSample_) return;
    // Counted from the actual sample, not a fixed grid: one at 10.02 puts the next at 10.52 or
    // later, so a pause causes no burst of late samples.
    nextSample_ = record_.endTime + kSampleSeconds;
    Sample s;
    s.time = static_cast<float>(record_.endTime);
    s.level = OwnLevel(game, stats);
    s.score = stats.playerExpTotal;
    s.health = stats.health;
    s.giant = view.giant || game.stackExpCount != 0;
    for (const Body& e : view.enemies) {
        // The gap is taken from playerLevel, even for a giant, whereas s.level holds the player's
        // own. Equal levels land at index 7; nine levels above clamps to 7 and lands at index 14.
        const int gap = std::clamp(e.level - stats.playerLevel, -kGapReach, kGapReach);
        s.onScreen[static_cast<std::size_t>(gap + kGapReach)] += 1;
    }
    s.items = static_cast<std::uint16_t>(view.items.size());
    record_.samples.push_back(s);
}

void RunRecorder::FollowEnd(const engine::World& world, const core::GameManager& game) {
    const ui::PopupManager* popups = Popups();
    if (!popups) return;
    if (record_.outcome == "unfinished") {
        if (game.isFinishGame) {
            record_.outcome = "win";
        } else if (PanelShown(*popups, ui::Popup::EndScreen) &&
                   (game.isGameOver || popups->isReplay)) {
            record_.outcome = "death";
            // The end screen comes up after the death, so the clock is put back to the death
            // itself.
            record_.endTime = lastDeath_;
        }
        if (record_.outcome != "unfinished") endShownAt_ = world.wallTime();
        return;
    }
    // FollowFlags still runs during the wait for the rank, so a death it notes then moves the end
    // time too.
    if (record_.outcome == "death") record_.endTime = lastDeath_;
    const ui::Rank* rank = world.FindObjectOfType<ui::Rank>();
    // The board climbs from the moment it shows; once it stops, the rank is final.
    if (rank && PanelShown(*popups, ui::Popup::EndScreen) && !rank->climbing() &&
        rank->itemPlayer && rank->itemPlayer->rank)
        if (const auto shown = ParseRank(rank->itemPlayer->rank->text)) record_.rank = *shown;
    // Measured on the real clock from the frame that set the outcome, since game time stands still
    // behind popups. If no rank can be read by then, the run closes with rank -1.
    const bool waitedEnough = endShownAt_ && world.wallTime() - *endShownAt_ > kRankWaitSeconds;
    if (record_.rank >= 0 || waitedEnough) done_ = true;
}

}  // namespace app::autoplay
