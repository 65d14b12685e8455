// The run controller: the shared record's reset, the three boosts with their ad pacing,
// the camera zoom by level and leaving for the menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/RecordingServices.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/TweenManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "platform/audio/AudioManager.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"

namespace core {
namespace {

constexpr float kStep = 1.f / 60;

// Expectations are computed from the same shipped numbers that tune the controller, so a change of
// balance does not break these tests.
const app::BoostData& Boosts() {
    return app::test::ShippedData().boosts;
}

/// Counts how often its object was shown.
class ShowCounter final : public engine::Component {
  public:
    // Runs on each activation, so hiding and showing a bar again within one call still adds one,
    // although activeSelf() reads true both before and after.
    void OnEnable() override { ++shown; }
    int shown = 0;
};

/// Notes the run controller's back-to-menu flag during each frame's updates.
class MenuFlagProbe final : public engine::Component {
  public:
    // Reads the live controller without a null check, so this probe may only be updated while a
    // controller exists. Each frame adds one entry, which lets a test check both the value and the
    // number of frames.
    void Update() override { seen.push_back(GameManager::Instance->isBackToMenu); }
    std::vector<bool> seen;
};

// Builds a scene with every object the controller refers to, then activates the controller last.
// Tests call its methods directly and move time forward with Run or single frames.
class GameManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Nonzero leftovers stand for an earlier run, so the zeros checked in ARunStartsFresh must
        // come from the controller's start-up and not from the record's defaults.
        stats = {7, 99, 5, 4, 1};
        engine::GameObject& cam = world.CreateObject("Camera");
        camera = &cam.AddComponent<engine::Camera>();
        bombButton = &MakeButton("BombBuffActive");
        doubleButton = &MakeButton("DoubleExpButton");
        stackButton = &MakeButton("StackExpButton");
        doubleBar = &MakeBar("DoubleExpTimeObj");
        stackBar = &MakeBar("StackExpTimeObj");
        bombArea = &world.CreateObject("BombArea");

        // Kept inactive until the references and the tuning below are in place, because start-up
        // runs on activation and works with both.
        engine::GameObject& o = world.CreateObject("GameManager", nullptr, false);
        popup = &o.AddComponent<PopupState>();
        gm = &o.AddComponent<GameManager>();
        gm->playerStats = &stats;
        gm->cameraMain = camera;
        gm->bombButton = bombButton;
        gm->bomButton = &bombButton->gameObject();
        gm->doubleEXPButton = doubleButton;
        gm->StackExpButton = stackButton;
        gm->DoubleExpTimeObj = doubleBar;
        gm->stackExpTimeObj = stackBar;
        gm->bomBoostCollide = bombArea;
        app::TuneRunController(*gm, app::test::ShippedData());
        app::TunePopups(*popup, app::test::ShippedData());
        o.SetActive(true);
        // One frame puts start-up and the first update behind every test, so that what is
        // refreshed per frame, such as the bomb button's visibility, is already settled.
        world.Frame(kStep);
    }

    engine::Button& MakeButton(const std::string& name) {
        return world.CreateObject(name).AddComponent<engine::Button>();
    }
    engine::GameObject& MakeBar(const std::string& name) {
        engine::GameObject& bar = world.CreateObject(name);
        // Tests compare this count before and after a call instead of with a fixed number, since
        // earlier activations may already be in it.
        bar.AddComponent<ShowCounter>();
        return bar;
    }
    void Run(float seconds) {
        // The step is passed in as real time. With the time scale at 0 the frames still run, which
        // the frozen-game and zoom tests rely on.
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }
    [[nodiscard]] std::vector<std::string> AdPlacements() const {
        std::vector<std::string> out;
        for (const auto& ad : ads.interstitials) out.push_back(ad.position);
        return out;
    }

    // Declared before the world and therefore destroyed after it, so the ad service is still there
    // while the world's components are torn down.
    testing::RecordingAds ads;
    engine::World world;
    PlayerStatsSO stats;
    engine::Camera* camera = nullptr;
    engine::Button* bombButton = nullptr;
    engine::Button* doubleButton = nullptr;
    engine::Button* stackButton = nullptr;
    engine::GameObject* doubleBar = nullptr;
    engine::GameObject* stackBar = nullptr;
    engine::GameObject* bombArea = nullptr;
    PopupState* popup = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, ARunStartsFresh) {
    EXPECT_EQ(GameManager::Instance, gm);
    EXPECT_EQ(stats.playerLevel, 0);
    EXPECT_EQ(stats.playerExp, 0);
    EXPECT_EQ(stats.playerExpTotal, 0);
    EXPECT_EQ(stats.health, kFullHealth);
    EXPECT_EQ(stats.currentPlayerLevel, 0);
    EXPECT_EQ(gm->Mode, 1);
    EXPECT_EQ(gm->stackExpCount, 0);
    EXPECT_FLOAT_EQ(gm->BoostDoubleEXPTime, Boosts().doubleExpSeconds);
    EXPECT_FLOAT_EQ(gm->StackExpTime, Boosts().giantSeconds);
    // The stock comes from the tuning, and the hidden button checked below as well as
    // NoBombInStockDoesNothing depend on the shipped start stock being zero.
    EXPECT_EQ(gm->bomCount, Boosts().startBombs);
    EXPECT_FALSE(bombArea->activeSelf());
    EXPECT_FALSE(doubleBar->activeSelf());
    EXPECT_FALSE(stackBar->activeSelf());
    EXPECT_FALSE(bombButton->gameObject().activeSelf()) << "no bombs in stock";
}

TEST_F(GameManagerTest, EveryNthUseOfEachBoostIsFollowedByAnInterstitial) {
    struct Case {
        const char* placement;
        std::function<void(GameManager&)> use;
    };
    const Case cases[] = {
        {"Using_Bomb", [](GameManager& g) { g.BombBuffActive(); }},
        {"Using_Double", [](GameManager& g) { g.DoubleBuffActive(); }},
        {"Using_Plus10", [](GameManager& g) { g.StackExpActive(); }},
    };
    const int every = Boosts().usesPerInterstitial;
    // With a value of 1 every use would bring an ad, and the test could not tell pacing from no
    // pacing at all.
    ASSERT_GT(every, 1);
    const int uses = 2 * every;
    // A bomb without stock does nothing, so there must be one bomb for each use in the loop.
    gm->bomCount = uses;
    for (const Case& c : cases) {
        ads.interstitials.clear();
        std::vector<std::size_t> adsAfterUse, expected;
        for (int use = 1; use <= uses; ++use) {
            // Calls the method itself, with no frames in between, so the lock on the button does
            // not hold back the repeated uses.
            c.use(*gm);
            adsAfterUse.push_back(ads.interstitials.size());
            // Integer division gives the ads due so far: if every third use brought one, six uses
            // would expect 0, 0, 1, 1, 1, 2. Comparing the whole series also catches an ad that
            // comes a use too early or too late.
            expected.push_back(static_cast<std::size_t>(use / every));
        }
        EXPECT_EQ(adsAfterUse, expected) << c.placement;
        // Boost ads ask to ignore capping, unlike the one shown on the way to the menu.
        for (const auto& ad : ads.interstitials)
            EXPECT_EQ(ad, (testing::RecordingAds::Interstitial{c.placement, true}));
    }
}

TEST_F(GameManagerTest, ABombGoesOffForItsTimeAndLocksItsButton) {
    gm->bomCount = 1;
    // Moves the idle countdown away from its default, so that the reset made by the bomb can be
    // seen.
    popup->time = 2.f;
    // The button is shown or hidden from the stock during a frame, so the new bomb needs one
    // before its button appears.
    world.Frame(kStep);
    ASSERT_TRUE(bombButton->gameObject().activeSelf());

    gm->BombBuffActive();
    EXPECT_TRUE(gm->isUsingBomb);
    EXPECT_TRUE(bombArea->activeSelf());
    EXPECT_FLOAT_EQ(popup->time, popup->timeDefault) << "a bomb restarts the idle countdown";
    EXPECT_FALSE(bombButton->interactable);
    EXPECT_EQ(gm->bomCount, 0);

    world.Frame(kStep);
    EXPECT_FALSE(bombButton->gameObject().activeSelf()) << "hidden the frame after the last bomb";
    // The area has to end before the lock does; otherwise there is no moment at which the area is
    // gone and the button is still locked, which the next checks look for.
    ASSERT_LT(Boosts().bombAreaSeconds, Boosts().bombLockSeconds);
    // One frame has already passed since the bomb, so this ends just beyond the area's time.
    Run(Boosts().bombAreaSeconds);
    EXPECT_FALSE(gm->isUsingBomb);
    EXPECT_FALSE(bombArea->activeSelf());
    EXPECT_FALSE(bombButton->interactable);
    // Covers the rest of the lock and a margin of 0.1 s for frame rounding.
    Run(Boosts().bombLockSeconds - Boosts().bombAreaSeconds + 0.1f);
    EXPECT_TRUE(bombButton->interactable);
}

TEST_F(GameManagerTest, NoBombInStockDoesNothing) {
    gm->BombBuffActive();
    EXPECT_FALSE(gm->isUsingBomb);
    // A refused press must not count as a use, or it would bring the next interstitial closer.
    EXPECT_EQ(gm->bombClickCount, 0);
    EXPECT_EQ(gm->bomCount, 0);
}

TEST_F(GameManagerTest, DoubleExpRestartsAFullLength) {
    const float length = Boosts().doubleExpSeconds;
    gm->DoubleBuffActive();
    EXPECT_TRUE(gm->isDoubleExp);
    EXPECT_TRUE(doubleBar->activeSelf());
    EXPECT_FALSE(doubleButton->interactable);
    Run(length * 0.6f);
    // Puts the remaining bar time at a value that is not the full length, so the refill checked
    // below cannot pass by accident.
    gm->BoostDoubleEXPTime = 3.f;
    // The bar is already active, so only the counter can show that the second offer hid it and
    // showed it again.
    const int shownBefore = doubleBar->GetComponent<ShowCounter>()->shown;
    gm->DoubleBuffActive();
    EXPECT_EQ(doubleBar->GetComponent<ShowCounter>()->shown, shownBefore + 1) << "bar refilled";
    EXPECT_FLOAT_EQ(gm->BoostDoubleEXPTime, length);
    // For a length of 10 s this is 6 s plus 9.8 s after the first offer. A phase still timed from
    // the first one would have ended at 10 s.
    Run(length - 0.2f);
    EXPECT_TRUE(gm->isDoubleExp) << "still on a full length after the second offer";
    Run(0.3f);
    EXPECT_FALSE(gm->isDoubleExp);
    EXPECT_FALSE(doubleBar->activeSelf());
    EXPECT_TRUE(doubleButton->interactable);
}

TEST_F(GameManagerTest, StackedExpCountsOnePhaseHoweverOftenItIsTaken) {
    gm->StackExpActive();
    EXPECT_TRUE(gm->isStackExp);
    EXPECT_EQ(gm->stackExpCount, 1);
    EXPECT_TRUE(stackBar->activeSelf());
    EXPECT_FALSE(stackButton->interactable);
    Run(Boosts().giantSeconds * 0.5f);
    gm->StackExpActive();
    // Taking it again during the phase prolongs the phase but does not count as a new one.
    EXPECT_EQ(gm->stackExpCount, 1);
    // The phase outlasts its bar a little, so the bar is seen empty.
    Run(Boosts().giantSeconds + Boosts().giantOverrunSeconds - 0.1f);
    EXPECT_TRUE(gm->isStackExp) << "a bar and its overrun from the second activation";
    // Ends 0.05 s past the bar and its overrun, counted from the second activation, while the
    // check before it stood 0.1 s short of that point.
    Run(0.15f);
    EXPECT_FALSE(gm->isStackExp);
    // One complete phase therefore moves the count by two, one at its start and one at its end.
    EXPECT_EQ(gm->stackExpCount, 2) << "the end of the phase adds one";
    EXPECT_FALSE(stackBar->activeSelf());
    EXPECT_TRUE(stackButton->interactable);
}

TEST_F(GameManagerTest, BoostTimersStandStillWhileTheGameIsFrozen) {
    gm->DoubleBuffActive();
    world.SetTimeScale(0.f);
    // Longer than the whole boost, so a timer running on real time would have finished here.
    Run(Boosts().doubleExpSeconds + 5.f);
    EXPECT_TRUE(gm->isDoubleExp);
    world.SetTimeScale(1.f);
    // The full length is still left after the freeze, since none of the frozen time was used up.
    Run(Boosts().doubleExpSeconds + 0.1f);
    EXPECT_FALSE(gm->isDoubleExp);
}

TEST_F(GameManagerTest, TheCameraGlidesToTheSizeOfTheLevel) {
    const std::vector<float>& sizes = app::test::ShippedData().arena.cameraSizeByLevel;
    world.SetTimeScale(0.f);  // the zoom runs on real time, popups or not
    // Covers the first levels, some in the middle and the top one. The level is the index into the
    // size table, so the table needs an entry for each level up to kTopLevel.
    for (const std::int32_t level : {0, 1, 2, 7, 12, kTopLevel}) {
        stats.playerLevel = level;
        Run(4.f);
        EXPECT_NEAR(camera->orthographicSize, sizes[static_cast<std::size_t>(level)], 0.01f)
            << "level " << level;
    }
    // One level beyond the table must leave the camera at the last size and not read past the end.
    stats.playerLevel = kTopLevel + 1;
    Run(1.f);
    EXPECT_NEAR(camera->orthographicSize, sizes.back(), 0.01f) << "no size past the table";
    stats.playerLevel = 0;
    // Much longer than the 4 s given to each level above, because the checks below want the exact
    // size and no tween left on the camera, not just a near value.
    Run(10.f);
    EXPECT_EQ(camera->orthographicSize, sizes.front()) << "it comes to rest on the size";
    EXPECT_FALSE(world.tweens().IsTweening(&camera->gameObject())) << "and stops making glides";
}

TEST_F(GameManagerTest, TheZoomGlidesNotJumps) {
    const std::vector<float>& sizes = app::test::ShippedData().arena.cameraSizeByLevel;
    const float from = sizes.front(), to = sizes.back();
    // Sets the start size directly, so the glide spans the whole table from the first size to the
    // last.
    camera->orthographicSize = from;
    stats.playerLevel = kTopLevel;
    world.Frame(kStep);
    // With sizes from 5 to 15 the camera must be below 6 after one frame and between 6 and 14
    // halfway through the zoom. The comparisons need the last size to be larger than the first.
    EXPECT_LT(camera->orthographicSize, from + (to - from) * 0.1f);
    Run(app::test::ShippedData().arena.zoomSeconds * 0.5f);
    EXPECT_GT(camera->orthographicSize, from + (to - from) * 0.1f);
    EXPECT_LT(camera->orthographicSize, to - (to - from) * 0.1f);
}

TEST_F(GameManagerTest, BackToMenuRaisesTheFlagForTheRestOfTheFrame) {
    int menuLoads = 0;
    // Scene 1 is the menu. Its builder only counts, so the test sees that the load happened
    // exactly once.
    world.scenes().Register(1, [&menuLoads](engine::World&) { ++menuLoads; });
    engine::GameObject& probeObject = world.CreateObject("Probe");
    world.DontDestroyOnLoad(probeObject);  // the menu scene replaces everything else
    auto& probe = probeObject.AddComponent<MenuFlagProbe>();
    // Starts frozen, as under a popup, so the check below proves that leaving restores the time
    // scale.
    world.SetTimeScale(0.f);

    gm->BackToMenu(false);
    EXPECT_TRUE(gm->isBackToMenu);
    EXPECT_FLOAT_EQ(world.timeScale(), 1.f);
    EXPECT_EQ(AdPlacements(), std::vector<std::string>{"Home_Button"});
    EXPECT_FALSE(ads.interstitials[0].ignoreCapping);
    world.Frame(kStep);
    // Exactly one entry means that the probe was updated once, with the flag already up, in the
    // same frame that loaded the menu.
    EXPECT_EQ(probe.seen, std::vector<bool>{true}) << "pooled objects see it in that frame";
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(GameManagerTest, BackToMenuFromTheRatingPromptShowsNoInterstitial) {
    // The argument true leaves out the Home_Button ad but raises the flag all the same.
    gm->BackToMenu(true);
    EXPECT_TRUE(ads.interstitials.empty());
    EXPECT_TRUE(gm->isBackToMenu);
    world.Frame(kStep);
    // The flag lasts only until the end of the frame.
    EXPECT_FALSE(gm->isBackToMenu);
}

TEST_F(GameManagerTest, ButtonsReachItThroughNamedOperations) {
    gm->bomCount = 1;
    EXPECT_TRUE(world.operations().Invoke("GameManager.BombBuffActive"));
    EXPECT_EQ(gm->bomCount, 0);
    // Reached by name it behaves like BackToMenu(false), so the ad is asked for.
    EXPECT_TRUE(world.operations().Invoke("GameManager.BackToMenu"));
    EXPECT_EQ(AdPlacements(), std::vector<std::string>{"Home_Button"});
}

TEST(GameManagerAudioTest, ARunPlaysItsMusicQuietly) {
    platform::testing::TestFolder folder;
    platform::Preferences prefs(folder.path());
    // Nothing hands this object to the controller; constructing it is enough for the controller's
    // music and sounds to reach it.
    platform::AudioManager audio(prefs, {false, nullptr, app::sound::testing::SharedCues()});
    std::vector<std::string> cues;
    audio.SetListener([&cues](std::string_view cue) { cues.emplace_back(cue); });
    engine::World world;
    PlayerStatsSO stats;
    engine::GameObject& o = world.CreateObject("GameManager", nullptr, false);
    o.AddComponent<PopupState>();
    auto& gm = o.AddComponent<GameManager>();
    app::TuneRunController(gm, app::test::ShippedData());
    // Buttons, bars and camera stay unset here, so start-up, a frame and a bomb all have to work
    // without them.
    gm.playerStats = &stats;
    // Set after the tuning, which supplies the start stock, and kept through start-up; without a
    // bomb the call below would play nothing.
    gm.bomCount = 1;
    o.SetActive(true);
    world.Frame(kStep);
    EXPECT_EQ(audio.CurrentMusic(), platform::Music::BGM);
    EXPECT_EQ(audio.MusicVolume(), 30);
    gm.BombBuffActive();
    EXPECT_EQ(cues.back(), "Bomb_sfx");
}

}  // namespace
}  // namespace core
