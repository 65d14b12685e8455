// The spawn director: which levels each band and the burst ask for by player level and
// mode, the burst's frames, the event clock, restarts and the run-end stop.
#include "world/EnemySpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "platform/audio/AudioManager.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"
#include "engine/CaseName.h"

namespace world {
namespace {

using engine::test::PrintTo;  // cases print as their names

constexpr float kStep = 0.02f;  // one physics step per frame
// Hands out the shipped table as const. The fixture assigns it to spawner->table, and tests then
// change that copy, so expectations taken from Table() keep the game's own values.
const SpawnTable& Table() {
    return app::test::ShippedData().spawner.table;
}
// Initialised before any test body runs, so ShippedData() has to work during static
// initialisation. It is signed so that it compares directly with band indices and with
// RunningBands().
const int kBands = static_cast<int>(Table().bands.size());

/// The band's row in the game's table.
int BandNamed(std::string_view name) {
    // A linear search that gives the row's index, which is the same index used into
    // spawner->table.bands.
    for (std::size_t i = 0; i < Table().bands.size(); ++i)
        if (Table().bands[i].name == name) return static_cast<int>(i);
    // ADD_FAILURE marks the test failed without leaving the function, so a usable index still has
    // to be returned.
    ADD_FAILURE() << "no band " << name;
    return 0;
}

// Holds one world with a live spawner wired to a two-point level. Tests set the player level, mode
// and band chances first, then start a routine and step frames by hand.
class SpawnerRun : public ::testing::Test {
  protected:
    SpawnerRun() {
        engine::log::SetQuiet(true);
        // The listener captures this and appends to log, so it must be removed before the fixture
        // goes.
        engine::log::SetListener([this](engine::log::Level level, std::string_view text) {
            log.push_back({level, std::string(text)});
        });
        // Sized in full before the spawner is given addresses of the elements; growing the vector
        // later would leave enemyPrefabs dangling. The level is both the index and the number in
        // the name.
        kinds.resize(core::kLevelCount);
        for (int level = 0; level < core::kLevelCount; ++level)
            kinds[static_cast<std::size_t>(level)] = {
                "Enemy_" + std::to_string(level), [](engine::GameObject& o) { o.tag = "Enemy"; }};
        // The flags' owners only hold fields here; they stay inactive.
        engine::GameObject& run = world.CreateObject("Run", nullptr, false);
        game = &run.AddComponent<core::GameManager>();
        app::TuneRunController(*game, app::test::ShippedData());
        popups = &run.AddComponent<core::PopupState>();
        // Created inactive so that the references, table and points below are all set before
        // SetActive(true) starts the component.
        engine::GameObject& o = world.CreateObject("EnemySpawner", nullptr, false);
        spawner = &o.AddComponent<EnemySpawner>();
        sign = &world.CreateObject("Sign");
        spawner->PopupWarning = sign;
        spawner->popupManager = popups;
        spawner->gameManager = game;
        spawner->playerStats = &stats;
        spawner->table = Table();
        for (const engine::Prefab& k : kinds) spawner->enemyPrefabs.push_back(&k);
        // The two points differ only in the sign of x, which lets the placement test check the
        // absolute x against 5 whichever point was picked.
        for (float x : {-5.f, 5.f}) {
            engine::GameObject& point = world.CreateObject("Point");
            point.transform().SetPosition({x, 1.f});
            spawner->listSpawnPoint.push_back(&point);
        }
        o.SetActive(true);
        world.Frame(kStep);
    }
    // Runs before the members are destroyed, so anything logged while the world is torn down no
    // longer reaches log.
    ~SpawnerRun() override { engine::log::SetListener(nullptr); }

    /// Only band `band` spawns, on every cycle, with a short pause.
    void OnlyBand(int band) {
        // Sets all rows, not just the chosen one, so that no other band can add enemies to the
        // count. Call it before SpawnRepeating if the whole run is to be limited to this band.
        for (int i = 0; i < kBands; ++i) {
            SpawnBand& row = spawner->table.bands[static_cast<std::size_t>(i)];
            row.chance = i == band ? 1.f : 0.f;
            row.pauseSeconds = 0.3f;
        }
    }
    // Returns a reference into the spawner's own table, so assigning to it also affects bands that
    // are already running.
    [[nodiscard]] float& Chance(std::string_view band) {
        return spawner->table.bands[static_cast<std::size_t>(BandNamed(band))].chance;
    }

    void Advance(double seconds) {
        // The small slack keeps rounding in the summed clock from ending the loop a frame early.
        // From time 0, Advance(0.05) runs three frames: 0.02 and 0.04 are still short, 0.06 is
        // past. The clock must be running, since a stopped world.time() would keep the loop going
        // for good.
        const double until = world.time() + seconds + 1e-5;
        while (world.time() < until) world.Frame(kStep);
    }

    /// Enemies made so far, by level.
    [[nodiscard]] std::map<int, int> Spawned() const {
        // Reads the level back out of the object's name, so it depends on the "Enemy_<level>"
        // names given in the constructor. Inactive enemies count, destroyed ones do not, and a
        // level without enemies has no entry at all.
        std::map<int, int> byLevel;
        for (const auto& o : world.objects())
            if (!o->destroyed() && o->CompareTag("Enemy"))
                ++byLevel[std::stoi(o->name().substr(std::string("Enemy_").size()))];
        return byLevel;
    }
    [[nodiscard]] int SpawnedCount() const {
        int n = 0;
        for (const auto& [level, count] : Spawned()) n += count;
        return n;
    }
    // Counts each band name at most once, so a band running twice does not show here; compare the
    // scheduler's RunningCount() for that.
    [[nodiscard]] int RunningBands() const {
        int n = 0;
        for (const std::string& name : spawner->BandNames())
            n += spawner->IsCoroutineRunning(name) ? 1 : 0;
        return n;
    }
    // Matches by substring over everything logged since the fixture was built, including lines
    // from its first frame.
    [[nodiscard]] int LinesWith(std::string_view text) const {
        int n = 0;
        for (const auto& [level, line] : log) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    struct Line {
        engine::log::Level level;
        std::string line;
    };
    std::vector<Line> log;
    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    // Takes prefs, which in turn takes the folder's path, so these three members must stay in this
    // order.
    platform::AudioManager audio{prefs, {false, nullptr, app::sound::testing::SharedCues()}};
    core::PlayerStatsSO stats;
    std::vector<engine::Prefab> kinds;
    engine::World world;  // last: its objects go before the templates they name
    // These four point at things the world owns and are valid only as long as it is.
    core::GameManager* game = nullptr;
    core::PopupState* popups = nullptr;
    EnemySpawner* spawner = nullptr;
    engine::GameObject* sign = nullptr;
};

// --- bands ----------------------------------------------------------------------------

struct BandCase {
    const char* name;
    const char* band;
    int playerLevel;
    // The case names pair 1, 2 and 3 with Opening, Normal and Hard; 7 stands for a value that is
    // none of them.
    int mode;
    std::set<int> levels;  // every level the band spawned over many cycles
};

class BandLevels : public SpawnerRun, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandLevels, SpawnOnlyTheLevelsOfTheirOffsetAndMode) {
    const BandCase& c = GetParam();
    // Band, player level and mode are all set before the bands start, so no cycle runs with the
    // defaults.
    OnlyBand(BandNamed(c.band));
    stats.playerLevel = c.playerLevel;
    game->Mode = c.mode;
    spawner->SpawnRepeating();
    // Many cycles are needed where a band has two possible levels: with equal chances, 25 draws
    // miss one of them about once in 17 million runs.
    Advance(12.0);  // about 25 cycles
    std::set<int> levels;
    // Keeps just the levels; how many of each appeared depends on the draws.
    for (const auto& [level, count] : Spawned()) levels.insert(level);
    EXPECT_EQ(levels, c.levels);
}

// The second number in a band's name is excluded from its offsets: DownTo5_7 at level 13 gives
// 13-5=8 and 13-6=7, but not 6. A result below 0 spawns nothing, which is why Lv4Far (4-5=-1)
// expects an empty set. In mode 2 the upward bands are empty at 13 and the same-level band at 15,
// while mode 7 leaves just the downward band working.
INSTANTIATE_TEST_SUITE_P(
    Table, BandLevels,
    ::testing::Values(
        BandCase{"Lv0Far", "DownTo5_7", 0, 1, {}}, BandCase{"Lv0Mid", "DownTo3_4", 0, 1, {}},
        BandCase{"Lv0Near", "DownTo1_2", 0, 1, {}}, BandCase{"Lv0Same", "SameLevel", 0, 1, {0}},
        BandCase{"Lv0Up1", "UpTo1_2", 0, 1, {1}}, BandCase{"Lv0Up3", "UpTo3_4", 0, 1, {3}},
        BandCase{"Lv0Up5", "UpTo5_7", 0, 1, {5, 6}}, BandCase{"Lv4Far", "DownTo5_7", 4, 1, {}},
        BandCase{"Lv4Mid", "DownTo3_4", 4, 1, {1}}, BandCase{"Lv4Near", "DownTo1_2", 4, 1, {3}},
        BandCase{"NormalLv13Up1", "UpTo1_2", 13, 2, {}},
        BandCase{"NormalLv13Up3", "UpTo3_4", 13, 2, {}},
        BandCase{"NormalLv13Up5", "UpTo5_7", 13, 2, {}},
        BandCase{"NormalLv13Same", "SameLevel", 13, 2, {13}},
        BandCase{"NormalLv13Near", "DownTo1_2", 13, 2, {12}},
        BandCase{"NormalLv13Mid", "DownTo3_4", 13, 2, {10}},
        BandCase{"NormalLv13Far", "DownTo5_7", 13, 2, {7, 8}},
        BandCase{"NormalLv15Same", "SameLevel", 15, 2, {}},
        BandCase{"HardLv13Up5", "UpTo5_7", 13, 3, {18}},
        BandCase{"OpeningLv11Up3", "UpTo3_4", 11, 1, {14}},
        // Level 19 has no kind: that request spawns nothing.
        BandCase{"OpeningLv13Up5", "UpTo5_7", 13, 1, {18}},
        BandCase{"BadModeSame", "SameLevel", 5, 7, {}}, BandCase{"BadModeUp", "UpTo1_2", 5, 7, {}},
        BandCase{"BadModeDown", "DownTo1_2", 5, 7, {4}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpawnerRun, BandsSpawnAtTheirPointsWithTheirChance) {
    OnlyBand(BandNamed("SameLevel"));
    Chance("SameLevel") = 0.f;  // spawns only on a roll of exactly 0
    spawner->SpawnRepeating();
    Advance(5.0);
    EXPECT_EQ(SpawnedCount(), 0);
    // Changed while the band is running and without a restart, so this also shows that the chance
    // is read again on later cycles.
    Chance("SameLevel") = 1.f;
    Advance(5.0);
    // Stops here if nothing spawned, since the loop below would then pass without checking
    // anything.
    ASSERT_GT(SpawnedCount(), 0);
    for (const auto& o : world.objects())
        if (o->CompareTag("Enemy")) {
            EXPECT_FLOAT_EQ(std::abs(o->transform().position().x), 5.f);
            EXPECT_FLOAT_EQ(o->transform().position().y, 1.f);
        }
}

TEST_F(SpawnerRun, RestartingTheBandsLeavesExactlySeven) {
    spawner->SpawnRepeating();
    // Three frames, enough for the first set of bands to be under way when the second call
    // arrives.
    Advance(0.05);
    spawner->SpawnRepeating();
    EXPECT_EQ(RunningBands(), kBands);
    // This is the check that catches a second set: if the restart added bands instead of replacing
    // them, the count by name would stay the same but the total would double.
    EXPECT_EQ(world.scheduler().RunningCount(), static_cast<std::size_t>(kBands));
}

TEST_F(SpawnerRun, NoSpawnPointsSpawnNothingAndWarnOnce) {
    spawner->listSpawnPoint.clear();
    OnlyBand(BandNamed("SameLevel"));
    spawner->SpawnRepeating();
    Advance(5.0);
    EXPECT_EQ(SpawnedCount(), 0);
    // Five seconds with a 0.3 s pause hold many spawn attempts, so a warning per attempt would
    // give far more than one line.
    EXPECT_EQ(LinesWith("no spawn points"), 1);
}

// --- events ---------------------------------------------------------------------------

/// When each wave's sign shows, in game seconds from StartEventCoroutine, by the table:
/// a wave's lead time, then the sign, the burst's delay, the sign's time and the quiet gap
/// before the next wave's lead time starts.
std::vector<std::pair<double, std::string>> WarningsBefore(double end) {
    const SpawnTable& t = Table();
    std::vector<std::pair<double, std::string>> warnings;
    double start = 0.0;
    for (std::size_t wave = 0;;) {
        // With a lead of 10 s, a burst delay of 3, a sign time of 2 and a quiet gap of 5, the sign
        // shows at 10 and the next wave's lead starts at 20.
        const EventWave& e = t.events[wave];
        const double at = start + e.leadSeconds;
        // The only way out of the loop. The chain of waves may repeat for good, so each round has
        // to add some time for `at` to reach the end.
        if (at >= end) return warnings;
        warnings.emplace_back(at, e.logLine);
        start = at + t.warningToBurstSeconds + t.warningShownSeconds + e.quietSeconds;
        wave = static_cast<std::size_t>(e.next);
    }
}

TEST_F(SpawnerRun, TheEventClockSilencesTheBandsAndShowsTheSign) {
    spawner->StartEventCoroutine();
    spawner->SpawnRepeating();
    std::vector<double> warnings;
    // -1 means not seen yet; each of the two times is recorded once, for the first wave.
    double silentFrom = -1.0;
    double bandsBackAt = -1.0;
    bool wasWarning = false;
    const double start = world.time();
    constexpr double kWatched = 610.0;
    while (world.time() - start < kWatched) {
        world.Frame(kStep);
        const double t = world.time() - start;
        // Records the rising edge only, so a sign that stays up for many frames counts as one
        // warning.
        if (spawner->isEventSpawn && !wasWarning) warnings.push_back(t);
        wasWarning = spawner->isEventSpawn;
        EXPECT_EQ(sign->activeSelf(), spawner->isEventSpawn);
        // Waits for the first warning because the bands are expected to stop with it, and notes
        // the first frame on which none runs.
        if (warnings.size() == 1 && silentFrom < 0.0 && RunningBands() == 0) silentFrom = t;
        if (silentFrom > 0.0 && bandsBackAt < 0.0 && RunningBands() == kBands) bandsBackAt = t;
    }
    const auto expected = WarningsBefore(kWatched);
    ASSERT_GE(expected.size(), 5u) << "the chain reaches its repeating wave";
    ASSERT_EQ(warnings.size(), expected.size());
    // Every wait ends on the first frame at or past its time: a few frames late per event.
    constexpr double kFramesPerEvent = 5.0 * kStep;
    // Each wave starts from the end of the one before, so lateness adds up and the allowance grows
    // with it: 0.1 s for the first warning, 0.3 s for the third.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(warnings[i], expected[i].first, kFramesPerEvent * static_cast<double>(i + 1))
            << "warning " << i + 1;
    const SpawnTable& t = Table();
    EXPECT_NEAR(silentFrom, t.events[0].leadSeconds, kFramesPerEvent);
    // Measured from the observed silence, not from the start, so the lateness of the first lead
    // time is not counted again.
    EXPECT_NEAR(bandsBackAt - silentFrom,
                t.warningToBurstSeconds + t.warningShownSeconds + t.events[0].quietSeconds,
                kFramesPerEvent);
    for (const auto& [at, line] : expected) {
        int waves = 0;
        // Waves can share a log line, above all the repeating one, so the expected count is the
        // number of warnings with the same text.
        for (const auto& [when, other] : expected) waves += other == line ? 1 : 0;
        EXPECT_EQ(LinesWith(line), waves) << line;
    }
}

TEST_F(SpawnerRun, TheBurstSpawnsItsRowsOnePerFrame) {
    constexpr int kLevel = 5;  // every row of the burst has a level to spawn
    stats.playerLevel = kLevel;
    // The bands are not started here, so any enemy that appears comes from the burst.
    spawner->StartEventCoroutine();
    while (SpawnedCount() == 0) world.Frame(kStep);
    // The frame that ended the wait is the burst's first step, so frames[i] lines up with
    // burst[i].
    std::vector<std::map<int, int>> frames{Spawned()};
    world.SetTimeScale(0.f);  // the burst runs on through a freeze
    const std::size_t steps = Table().burst.size();
    // Goes on for three frames past the last step to show that the burst has really ended.
    for (std::size_t i = 1; i < steps + 3; ++i) {
        const std::map<int, int> before = Spawned();
        world.Frame(kStep);
        std::map<int, int> made = Spawned();
        // Turns running totals into what this one frame made. Levels that gained nothing stay in
        // the map with 0, hence the n > 0 test further down.
        for (const auto& [level, count] : before) made[level] -= count;
        frames.push_back(made);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        int level = -1;
        int count = 0;
        for (const auto& [l, n] : frames[i]) {
            count += n;
            if (n > 0) level = l;
        }
        ASSERT_LE(count, 1) << "frame " << i;
        // A negative band marks a step that spawns nothing but still takes up its frame.
        if (i >= steps || Table().burst[i].band < 0) {
            EXPECT_EQ(level, -1) << "frame " << i << " spawns nothing";
            continue;
        }
        const LevelRule& rule = Table().burst[i].levels;
        // Offsets are drawn from [offsetMin, offsetMax).
        int nearest = kLevel, furthest = kLevel;
        // Going down, the larger offset gives the lower level: offsets [1, 3) at level 5 give
        // nearest 4 and furthest 3. That is why the bounds below go through min and max. For the
        // player's own level both stay at 5.
        if (rule.reach == LevelReach::Below) {
            nearest = kLevel - rule.offsetMin;
            furthest = kLevel - (rule.offsetMax - 1);
        } else if (rule.reach == LevelReach::Above) {
            nearest = kLevel + rule.offsetMin;
            furthest = kLevel + rule.offsetMax - 1;
        }
        EXPECT_GE(level, std::min(nearest, furthest)) << "frame " << i;
        EXPECT_LE(level, std::max(nearest, furthest)) << "frame " << i;
    }
}

TEST_F(SpawnerRun, ABurstAtLevel0InNormalModeSpawnsTwelve) {
    game->Mode = 2;
    spawner->StartEventCoroutine();
    // The extra second gives 50 frames, enough for the one-per-frame burst and for the waits
    // ending slightly late.
    Advance(Table().events[0].leadSeconds + Table().warningToBurstSeconds + 1.0);
    // Compares the whole map, so the total of 8+2+2=12 and the absence of any other level are
    // checked together.
    EXPECT_EQ(Spawned(), (std::map<int, int>{{0, 8}, {1, 2}, {3, 2}}));
}

// --- run end --------------------------------------------------------------------------

struct RunEnd {
    const char* name;
    // Each case sets exactly one of these, which shows that any one flag is enough to stop the
    // spawner.
    bool gameOver, finished, replay;
};

class RunEndStop : public SpawnerRun, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(RunEndStop, StopsEveryRoutineAndTheSirenButKeepsTheSign) {
    spawner->StartEventCoroutine();
    spawner->SpawnRepeating();
    // One second into the first warning, with the bands already stopped and the event routine
    // still waiting; the asserts below confirm that the sign and siren are on.
    Advance(Table().events[0].leadSeconds + 1.0);
    ASSERT_TRUE(sign->activeSelf());
    ASSERT_TRUE(audio.IsPlaying(platform::Sound::Warning_Sfx));
    // Stopped by someone else, the siren comes back on the next frame.
    audio.StopSound(platform::Sound::Warning_Sfx);
    world.Frame(kStep);
    ASSERT_TRUE(audio.IsPlaying(platform::Sound::Warning_Sfx));

    game->isGameOver = GetParam().gameOver;
    game->isFinishGame = GetParam().finished;
    popups->isReplay = GetParam().replay;
    // A single frame has to be enough for the spawner to notice the flag and stop.
    world.Frame(kStep);
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
    EXPECT_FALSE(audio.IsPlaying(platform::Sound::Warning_Sfx));
    EXPECT_TRUE(sign->activeSelf());
    const int made = SpawnedCount();
    // Long enough for routines that had survived to spawn again, so an unchanged count backs up
    // the empty scheduler.
    Advance(200.0);
    EXPECT_EQ(SpawnedCount(), made);
}

INSTANTIATE_TEST_SUITE_P(Flags, RunEndStop,
                         ::testing::Values(RunEnd{"GameOver", true, false, false},
                                           RunEnd{"Finished", false, true, false},
                                           RunEnd{"Replay", false, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace world
