// A run the player can trust, played through the real game: leaving a run leaves nothing
// of it behind, every meal counts, and a full-screen ad or the app going away pauses the
// game as a phone does.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/GameLauncher.h"

namespace app::test {
namespace {

using nlohmann::json;

constexpr int kSecond = 60;  // frames
constexpr const char* kRatingShown = R"({"IS_SHOWED_RATING": {"bool": true}})";

/// Into the arena with the wheel skipped and the tutorial closed.
void BeginPlay(LiveGame& game) {
    game.Step(5);
    game.Invoke("PopupManager.BeginPlay");
    game.Step(kSecond);
    if (LiveGame::Has(game.State(), "HideTut")) game.Tap("HideTut");
    game.Step(kSecond / 2);
}

void SpawnEnemy(LiveGame& game, int level, const json& at) {
    game.Send({{"cmd", "spawn"}, {"what", "enemy"}, {"level", level}, {"x", at[0]}, {"y", at[1]}});
}

int CountRunObjects(const json& state) {
    int count = 0;
    for (const auto& o : state["objects"]) {
        const std::string name = o.value("name", "");
        const std::string tag = o.value("tag", "");
        if (tag == "Player" || tag == "Enemy" || name.rfind("Player_", 0) == 0 ||
            name.rfind("Enemy_", 0) == 0 || name.rfind("Item_", 0) == 0 ||
            name.rfind("Fx_", 0) == 0 || name.rfind("FX_", 0) == 0)
            ++count;
    }
    return count;
}

/// Closes what stands between the player and the arena: a breakthrough offer, its ad.
void AnswerPopups(LiveGame& game) {
    for (int i = 0; i < 4; ++i) {
        const json state = game.State();
        if (LiveGame::Has(state, "AdCloseButton"))
            game.Tap("AdCloseButton");
        else if (LiveGame::Has(state, "BreakthroughCloseButton"))
            game.Tap("BreakthroughCloseButton");
        else
            return;
        game.Step(3 * kSecond);
    }
}

class HomeWay : public ::testing::TestWithParam<bool> {};

TEST_P(HomeWay, LeavingByTheHomeButtonLeavesNothingAndTheNextRunPlays) {
    const bool fromPauseCard = GetParam();
    LiveGame game("--scene 2");
    BeginPlay(game);
    for (int level : {0, 1, 18}) SpawnEnemy(game, level, {3.0, 3.0});
    game.Step(kSecond);
    ASSERT_GT(CountRunObjects(game.State()), 0);
    if (fromPauseCard) {
        game.Step(11 * kSecond);  // idle: the pause card comes up
        ASSERT_TRUE(LiveGame::Has(game.State(), "PauseSettingsButton"));
        game.Tap("PauseSettingsButton");
    } else {
        game.Tap("SettingsButton");
    }
    game.Step(kSecond);
    game.Tap("HomeButton");  // a real tap: nothing (an ad box) may lie over it
    game.Step(kSecond);
    json menu = game.State();
    ASSERT_EQ(menu["scene"], 1);
    EXPECT_EQ(CountRunObjects(menu), 0) << menu["objects"].dump();

    ASSERT_TRUE(LiveGame::Has(menu, "StartButton"));
    game.Tap("StartButton");
    game.Step(kSecond);
    ASSERT_EQ(game.State()["scene"], 2);
    BeginPlay(game);
    SpawnEnemy(game, 0, {0.0, 0.0});
    const double start = game.State()["time"];
    for (int i = 0; i < 10; ++i) game.Step(kSecond);  // the run's pool is its own
    const json run = game.State();
    EXPECT_EQ(run["scene"], 2);
    EXPECT_GT(run["time"].get<double>(), start + 5.0);
}

INSTANTIATE_TEST_SUITE_P(RunTrust, HomeWay, ::testing::Values(false, true),
                         [](const auto& way) { return way.param ? "PauseCard" : "HudGear"; });

TEST(RunTrust, AReplayStartsAfreshWithNothingOfTheLastRun) {
    LiveGame game("--scene 2");
    BeginPlay(game);
    for (int level : {0, 1, 2}) SpawnEnemy(game, level, {3.0, -3.0});
    SpawnEnemy(game, 18, game.State()["player"]["position"]);
    game.Step(kSecond);
    ASSERT_TRUE(LiveGame::Has(game.State(), "ReplayButton"));
    game.Tap("ReplayButton");
    game.Step(3 * kSecond);
    for (int i = 0; i < 3 && !LiveGame::Has(game.State(), "NextButton"); ++i) {
        if (LiveGame::Has(game.State(), "AdCloseButton")) game.Tap("AdCloseButton");
        game.Step(3 * kSecond);
    }
    ASSERT_TRUE(LiveGame::Has(game.State(), "NextButton"));
    game.Tap("NextButton");
    game.Step(kSecond);
    if (LiveGame::Has(game.State(), "Later")) {  // the rating prompt comes first
        game.Tap("Later");
        game.Step(kSecond);
    }
    const json fresh = game.State();
    EXPECT_EQ(fresh["scene"], 2);
    EXPECT_EQ(CountRunObjects(fresh), 0) << fresh["objects"].dump();
    BeginPlay(game);
    EXPECT_FALSE(game.State()["player"]["position"].is_null());
}

TEST(RunTrust, ThirtyMealsInARowAllCount) {
    LiveGame game("--scene 2");
    BeginPlay(game);
    // Above the lanes the spawned dinosaurs walk, so no bite interrupts the meals.
    game.Send({{"cmd", "set"}, {"target", "player"}, {"fields", {{"x", 0.0}, {"y", 3.5}}}});
    int counted = 0;
    for (int meal = 0; meal < 30; ++meal) {
        // A bite from a passing dinosaur leaves the player untouchable for a moment; a meal
        // can only count once it is over.
        for (int wait = 0; wait < 10 && game.State()["player"]["colliderOn"] == false; ++wait)
            game.Step(kSecond / 2);
        const json before = game.State()["player"];
        ASSERT_FALSE(before["position"].is_null()) << "meal " << meal;
        ASSERT_EQ(before["colliderOn"], true) << "meal " << meal;
        SpawnEnemy(game, 0, before["position"]);
        game.Step(10);
        if (game.State()["player"]["playerExpTotal"] > before["playerExpTotal"]) ++counted;
        AnswerPopups(game);
    }
    EXPECT_EQ(counted, 30);
}

class ReviveMoment : public ::testing::TestWithParam<int> {};

TEST_P(ReviveMoment, AVideoWatchedToItsEndRevives) {
    LiveGame game("--scene 2");
    BeginPlay(game);
    SpawnEnemy(game, 18, game.State()["player"]["position"]);
    game.Step(kSecond / 2);
    ASSERT_TRUE(LiveGame::Has(game.State(), "ReviveAdsButton"));
    game.Step(GetParam());  // the ring keeps running down meanwhile
    game.Tap("ReviveAdsButton");
    game.Step(kSecond);
    const json watching = game.State();
    ASSERT_EQ(watching["services"]["ads"]["onScreen"]["fullScreen"], "REWARDED");
    game.Step(6 * kSecond);  // the whole video; the ring must not run out behind it
    EXPECT_EQ(game.State()["time"], watching["time"]) << "no game time passes under the ad";
    game.Tap("AdCloseButton");
    game.Step(kSecond / 2);
    const json after = game.State();
    EXPECT_EQ(after["player"]["health"], 3);
    EXPECT_FALSE(after["game"]["isGameOver"].get<bool>());
    EXPECT_FALSE(after["game"]["isDeadScene"].get<bool>());
    EXPECT_FALSE(LiveGame::Has(after, "ReviveAdsButton"));
}

INSTANTIATE_TEST_SUITE_P(RunTrust, ReviveMoment, ::testing::Values(0, 120, 230));

TEST(RunTrust, NoGameTimePassesBehindAnInterstitial) {
    LiveGame game("--scene 2", 5, kRatingShown);
    BeginPlay(game);
    game.Send({{"cmd", "set"}, {"target", "player"}, {"fields", {{"playerExp", 100000}}}});
    SpawnEnemy(game, 0, game.State()["player"]["position"]);
    game.Step(kSecond);
    ASSERT_TRUE(LiveGame::Has(game.State(), "BreakthroughCloseButton"));
    game.Tap("BreakthroughCloseButton");
    game.Step(2);
    const json behind = game.State();
    ASSERT_EQ(behind["services"]["ads"]["onScreen"]["fullScreen"], "INTER");
    game.Step(3 * kSecond);
    const json later = game.State();
    EXPECT_EQ(later["time"], behind["time"]);
    EXPECT_EQ(later["player"]["position"], behind["player"]["position"]);
    game.Tap("AdCloseButton");
    game.Step(kSecond);
    EXPECT_GT(game.State()["time"].get<double>(), behind["time"].get<double>() + 0.5);
}

TEST(RunTrust, TheAppAwayRunsNoGameFramesHeadlessToo) {
    LiveGame game("--scene 2");
    BeginPlay(game);
    const json before = game.State();
    game.Send({{"cmd", "app"}, {"event", "pause"}});
    game.Step(12 * kSecond);  // longer than the idle countdown, too short for an app-open ad
    const json away = game.State();
    EXPECT_EQ(away["time"], before["time"]);
    EXPECT_EQ(away["realtime"], before["realtime"]);
    EXPECT_FALSE(LiveGame::Has(away, "Resume")) << "no idle pause comes up while away";
    EXPECT_NE(away["now"], before["now"]) << "the device's clock runs on";
    game.Send({{"cmd", "app"}, {"event", "resume"}});
    game.Step(kSecond);
    EXPECT_GT(game.State()["time"].get<double>(), before["time"].get<double>());
}

}  // namespace
}  // namespace app::test
