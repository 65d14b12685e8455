// The run's script as the popup controller plays it: the prize wheel and its reward, the
// decline count, the dead popup with its ring, revive, replay and the end screen's way out.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/RatingPrompt.h"
#include "core/RecordingServices.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/Prefab.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/files/SaveStore.h"
#include "platform/packages/SpinWheel.h"
#include "platform/files/TestFolder.h"
#include "player/PlayerSpawn.h"
#include "ui/DeadTimePopup.h"
#include "ui/PopupDead.h"
#include "ui/PopupManager.h"
#include "ui/PopupRig.h"

namespace ui {
namespace {

using core::testing::RecordingAds;
using Interstitial = RecordingAds::Interstitial;
using engine::log::Level;

// Drives the real popup controller through a run frame by frame and checks which panels show, what
// is stored and what ads and analytics are asked for. Build wires a world, its popups and their
// buttons around the controller; the tests then act through button clicks, named operations and
// Die, and let time pass with Frames. A rewarded video stays open until the test calls
// ads.pendingReward, so the moments before and after the reward can be checked apart. Calling
// Build again inside a test keeps the save folder and the recorders, so recorded lists pile up
// until they are cleared.
constexpr float kStep = 1.f / 50.f;  // one physics step per frame
constexpr int kGameScene = 2;
constexpr int kMenuScene = 1;

// Delays and the number of free declines come from the shipped data, so the tests follow a change
// of tuning.
const app::WheelData& Wheel() {
    return app::test::ShippedData().wheel;
}

// Answers with `due` and keeps the argument of each call, so a test can choose the outcome and
// also see that the prompt was asked just once.
class FakeRating final : public core::RatingPrompt {
  public:
    bool ShowIfSatisfiedCondition(bool isShowImmediate) override {
        asked.push_back(isShowImmediate);
        return due;
    }
    bool due = false;
    std::vector<bool> asked;
};

/// One game scene's worth of the run flow; a fresh one is a restart of the app when it
/// is given the same save folder.
class RunFlowTest : public ::testing::Test {
  public:
    void SetUp() override { Build(); }

    // Order matters here: the store is closed before it is reopened, the rig goes before the world
    // it was built in, and the controls are wired before the rig starts.
    void Build() {
        store.reset();  // the old store writes its file before the new one reads it
        store = std::make_unique<platform::SaveStore>(folder.path());
        rig.reset();
        world = std::make_unique<engine::World>();
        // Empty builders are enough, since the tests look only at which scene is pending and never
        // at what it contains.
        world->scenes().Register(kMenuScene, [](engine::World&) {});
        world->scenes().Register(kGameScene, [](engine::World&) {});
        ASSERT_TRUE(world->scenes().LoadScene(kGameScene));
        // Lets the requested load go through, so that a scene found pending later was asked for by
        // the flow under test.
        world->Frame(kStep);
        engine::World& w = *world;
        // Reset in place, because the rig and the tests share this one object.
        stats = core::PlayerStatsSO{};
        playBegins = 0;
        rig.emplace(w, stats);
        gm = rig->gm;
        popups = rig->popups;
        popups->panelRating = &rating;
        popups->onPlayBegins = [this] { ++playBegins; };
        panels = rig->MakePanels();
        Panel(Popup::Dead)->AddComponent<PopupDead>();
        auto& ring = w.CreateObject("Ring", Panel(Popup::Dead)).AddComponent<engine::Image>();
        ring.type = engine::ImageType::Filled;
        deadTime = &ring.gameObject().AddComponent<DeadTimePopup>();
        deadTime->gameManager = gm;
        app::TuneDeadRing(*deadTime, app::test::ShippedData());
        popups->deadTimePopup = deadTime;
        wheel = &w.CreateObject("Wheel", Panel(Popup::Wheel)).AddComponent<platform::SpinWheel>();
        // With a single piece on the wheel the result of a spin is certain.
        wheel->pieces = {{"dino_0", "Lv 1", 1, 1.f}};
        popups->prizeWheel = wheel;
        // An object of its own, apart from the NoThanksButton that tests click: its active state
        // shows whether the decline has been offered yet.
        popups->NoThanksButtonGO = &w.CreateObject("NoThanksButtonGO", Panel(Popup::Wheel));
        popups->SpinButton = &MakeButton("SpinButton", Popup::Wheel);
        popups->NoThanksButton = &MakeButton("NoThanksButton", Popup::Wheel);
        popups->CloseButton = &MakeButton("CloseButton", Popup::Reward);
        popups->NextButton = &MakeButton("NextButton", Popup::EndScreen);
        popups->ReplayButton = &MakeButton("ReplayButton", Popup::Dead);
        rig->Start();
        // With this frame two have run since the world was made, which tests that check absolute
        // times must count in. The wheel popup is up from here on.
        world->Frame(kStep);
    }

    engine::Button& MakeButton(const char* name, Popup popup) {
        return world->CreateObject(name, Panel(popup)).AddComponent<engine::Button>();
    }
    [[nodiscard]] engine::GameObject* Panel(Popup p) const { return panels[Index(p)]; }
    // Lists the active panels in enum order. Comparing the whole list with one popup also proves
    // that no other panel was left open.
    [[nodiscard]] std::vector<Popup> Shown() const {
        std::vector<Popup> shown;
        for (std::size_t i = 0; i < kPopupCount; ++i)
            if (panels[i]->activeSelf()) shown.push_back(static_cast<Popup>(i));
        return shown;
    }
    void Frames(float seconds) {
        // The small tolerance absorbs the rounding error of adding 0.02 repeatedly, which could
        // otherwise cost an extra frame. Frames(0.1f) runs 5 frames and Frames(1.f) runs 50.
        for (float t = 0.f; t < seconds - 1e-4f; t += kStep) world->Frame(kStep);
    }
    void Op(const std::string& op) {
        // Operations are found by name, so a renamed one fails here. A failed ASSERT leaves only
        // this helper, and the calling test runs on.
        ASSERT_TRUE(world->operations().Invoke("PopupManager." + op));
    }
    /// Spins a wheel of one piece of `amount` and waits for the reward popup.
    void SpinFor(std::int32_t amount) {
        wheel->pieces = {{"dino_0", "Lv", amount, 1.f}};
        popups->SpinButton->Click();
        // Waits on the wheel's own spin length, so a retuned spin needs no change here; the extra
        // 1.3 seconds have to cover the step from the stopped wheel to the reward popup.
        Frames(wheel->spinSeconds + 1.3f);
        ASSERT_EQ(Shown(), std::vector<Popup>{Popup::Reward});
    }
    [[nodiscard]] int Players() const {
        int n = 0;
        // Destroyed objects can still be in the list until they are freed, so they are skipped
        // along with inactive ones.
        for (const auto& o : world->objects())
            n += !o->destroyed() && o->activeSelf() && o->name().starts_with("Player_") ? 1 : 0;
        return n;
    }
    // Sets the state of a death directly, without a hit in the world, and runs one frame for the
    // controller to notice it.
    void Die() {
        stats.health = 0;
        gm->isDeadScene = true;
        world->Frame(kStep);
    }

    // Declared before the store, so it outlives it, and untouched by Build: this is what carries
    // saved values from one simulated start to the next.
    platform::testing::TestFolder folder;
    std::unique_ptr<platform::SaveStore> store;
    RecordingAds ads;
    core::testing::RecordingAnalytics analytics;
    FakeRating rating;
    std::unique_ptr<engine::World> world;
    std::optional<test::PopupRig> rig;  // built in `world`, and gone before it
    core::PlayerStatsSO stats;
    core::GameManager* gm = nullptr;
    PopupManager* popups = nullptr;
    platform::SpinWheel* wheel = nullptr;
    DeadTimePopup* deadTime = nullptr;
    std::array<engine::GameObject*, kPopupCount> panels{};
    int playBegins = 0;
};

TEST_F(RunFlowTest, TheWheelOpensTheRunAndMayBeDeclinedAfterADelay) {
    EXPECT_EQ(Shown(), std::vector<Popup>{Popup::Wheel});
    EXPECT_TRUE(popups->isPopupShow);
    EXPECT_EQ(Players(), 0);
    // Stops just short of the delay; the 0.2 seconds below then cross it, so the button is pinned
    // to a narrow window on either side of the tuned time.
    Frames(Wheel().declineAfterSeconds - 0.1f);
    EXPECT_FALSE(popups->NoThanksButtonGO->activeSelf());
    EXPECT_EQ(popups->time, std::numeric_limits<float>::infinity());  // no idle pause
    Frames(0.2f);
    EXPECT_TRUE(popups->NoThanksButtonGO->activeSelf());
}

TEST_F(RunFlowTest, TheWheelSpinsOncePerScene) {
    Frames(1.f);
    popups->SpinButton->Click();
    EXPECT_FALSE(popups->SpinButton->interactable);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"level_start"});
    Frames(Wheel().declineAfterSeconds + 1.5f);  // the spin stopped the no-thanks delay
    EXPECT_FALSE(popups->NoThanksButtonGO->activeSelf());
    // A second click must do nothing: no further level_start is recorded and the start time below
    // stays that of the first click.
    popups->SpinButton->Click();
    EXPECT_EQ(analytics.events.size(), 1u);
    // Two frames in Build and one second before the first click give 0.04 + 1 = 1.04, although
    // several more seconds have passed by now.
    EXPECT_FLOAT_EQ(popups->TimeStartGame(), 2.f * kStep + 1.f);
}

TEST_F(RunFlowTest, ConfirmingTheRewardStartsPlayAtTheLevelWon) {
    // A piece's amount counts levels from one while playerLevel counts from zero, so an amount of
    // 4 starts play at level 3.
    struct Case {
        std::int32_t amount, level;
    };
    for (const Case c : {Case{1, 0}, Case{4, 3}}) {
        SCOPED_TRACE(c.amount);
        Build();
        SpinFor(c.amount);
        EXPECT_EQ(popups->reward, c.level);
        EXPECT_FALSE(popups->isSpin);
        Op("AdsRewardButton");
        EXPECT_EQ(ads.rewarded.back(), "Reward_Spin");
        EXPECT_EQ(Players(), 0);  // nothing before the reward is granted
        // Plays the part of a video watched to its end. Only this callback sets the level, spawns
        // the player and begins play.
        ads.pendingReward();
        EXPECT_EQ(stats.playerLevel, c.level);
        EXPECT_EQ(Players(), 1);
        EXPECT_EQ(playBegins, 1);
        EXPECT_EQ(Shown(), std::vector<Popup>{Popup::Tutorial});
        EXPECT_TRUE(gm->isPlaying);
        EXPECT_FALSE(popups->isPopupShow);
        // The idle countdown, held at infinity while the wheel was up, is set going again from its
        // default.
        EXPECT_EQ(popups->time, popups->timeDefault);
    }
}

TEST_F(RunFlowTest, SkippingTheRewardStartsAtLevelZero) {
    platform::testing::LogCapture log;
    // An amount of 5 would start play at level 4 if confirmed, so the level 0 below shows that the
    // prize was given up.
    SpinFor(5);
    popups->CloseButton->Click();
    EXPECT_EQ(stats.playerLevel, 0);
    EXPECT_EQ(ads.interstitials, (std::vector<Interstitial>{{"Skip_Reward_Spin", false}}));
    EXPECT_EQ(Players(), 1);
    EXPECT_EQ(playBegins, 1);
    EXPECT_EQ(Shown(), std::vector<Popup>{Popup::Tutorial});
    EXPECT_FALSE(popups->isPopupShow);
    // Analytics and the log count levels from one, so level 0 is reported as 1.
    EXPECT_EQ(analytics.events.back(), "level_up 1");
    EXPECT_EQ(log.Find(Level::Info, {"Level Up :1"}).size(), 1u);
}

TEST_F(RunFlowTest, TheThirdAndLaterDeclinesEverRequestAnInterstitial) {
    // Each pass is a new start with one decline, so the count can only grow through the save file.
    // With two free declines, passes 1 and 2 ask for no ad and passes 3 and 4 ask for one each.
    for (int decline = 1; decline <= 4; ++decline) {
        SCOPED_TRACE(decline);
        Build();  // a restart of the app: the count comes back from the save file
        ads.interstitials.clear();
        Frames(Wheel().declineAfterSeconds + 0.1f);
        popups->NoThanksButton->Click();
        const bool paid = decline > Wheel().freeDeclines;
        EXPECT_EQ(ads.interstitials.size(), paid ? 1u : 0u);
        if (paid) {
            EXPECT_EQ(ads.interstitials[0].position, "Skip_Spin");
        }
        EXPECT_EQ(store->GetInt("spinNoThankCount", -1), decline);
        EXPECT_FALSE(wheel->gameObject().activeSelf());
        // Play begins right after the click in each pass, whether or not an ad was requested.
        EXPECT_EQ(Players(), 1);
        EXPECT_EQ(playBegins, 1);
        world->Frame(kStep);
        EXPECT_EQ(Shown(), std::vector<Popup>{Popup::Tutorial});
    }
}

TEST_F(RunFlowTest, OnlyTheFirstDeathIsLoggedAndRaisesTheBestLevel) {
    // A stored value of -1 means that no best level is written beforehand. A missing record counts
    // like level 0: dying at level 0 raises nothing and leaves the key unwritten, while level 3
    // does raise it.
    struct Case {
        std::int32_t stored, level;
        bool raised;
    };
    // The cases share one save folder, so their order matters. The first leaves no record behind,
    // which the second relies on; the later ones overwrite what the second stored.
    for (const Case c :
         {Case{-1, 0, false}, Case{-1, 3, true}, Case{5, 5, false}, Case{5, 6, true}}) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " level " << c.level);
        platform::testing::LogCapture log;
        Build();
        if (c.stored >= 0) store->SetInt("high_level", c.stored);
        // Drops the events of the previous case, as the recorder outlives Build.
        analytics.events.clear();
        Op("BeginPlay");
        stats.playerLevel = c.level;
        Die();
        EXPECT_EQ(Shown(), std::vector<Popup>{Popup::Dead});
        // For a stored 5 and a death at level 6, the events are level_fail 7 and property level=7,
        // while the stored best becomes 6.
        const std::string shown = std::to_string(c.level + 1);
        std::vector<std::string> events{"level_fail " + shown};
        if (c.raised) events.push_back("property level=" + shown);
        EXPECT_EQ(analytics.events, events);
        EXPECT_EQ(store->GetInt("high_level", -1), c.raised ? c.level : c.stored);
        // Revive, then die again at a higher level: nothing more is logged or stored.
        Op("ReviveAdsButton");
        ads.pendingReward();
        EXPECT_FALSE(gm->isDeadScene);
        EXPECT_EQ(stats.health, core::kFullHealth);
        EXPECT_FALSE(popups->isPopupShow);
        // High enough to beat the stored best in each case, so a second check of the record would
        // show up below.
        stats.playerLevel = c.level + 4;
        Die();
        EXPECT_TRUE(Panel(Popup::Dead)->activeSelf());
        EXPECT_EQ(analytics.events, events);
        EXPECT_EQ(store->GetInt("high_level", -1), c.raised ? c.level : c.stored);
        EXPECT_EQ(log.Find(Level::Info, {"LOG FAIL "}).size(), 1u);
    }
}

TEST_F(RunFlowTest, TheRingEndsTheRunItsGameSecondsAfterDeath) {
    platform::testing::LogCapture log;
    Op("BeginPlay");
    Die();
    const float revive = app::test::ShippedData().reviveSeconds;
    // The three waits add up to just past the ring's length. For a ring of 5 seconds they end at
    // 2, 4.9 and 5.1 seconds: partly empty, not yet over, over.
    Frames(revive * 0.4f);
    EXPECT_GT(deadTime->timeRing->fillAmount, 0.f);
    EXPECT_LT(deadTime->timeRing->fillAmount, 1.f);
    Frames(revive * 0.6f - 0.1f);
    EXPECT_FALSE(gm->isGameOver);
    Frames(0.2f);
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_EQ(deadTime->timeRing->fillAmount, 0.f);
    // Gives the end screen time to come up, and shows that an empty ring does not report the end
    // again.
    Frames(1.f);
    EXPECT_EQ(Shown(), std::vector<Popup>{Popup::EndScreen});
    EXPECT_EQ(log.Find(Level::Info, {"Time has run out!"}).size(), 1u);
}

TEST_F(RunFlowTest, AReviveRestartsTheRingFull) {
    Op("BeginPlay");
    Die();
    // Uses up part of the ring. If the revive kept these 3 seconds, the second death would end the
    // run too early and fail the check made just before the full time.
    Frames(3.f);
    Op("ReviveAdsButton");
    EXPECT_EQ(ads.rewarded.back(), "Revive_Button");
    ads.pendingReward();
    EXPECT_EQ(deadTime->deadTime, deadTime->deadSeconds);
    EXPECT_EQ(deadTime->timeRing->fillAmount, 1.f);
    Die();
    Frames(deadTime->deadSeconds - 0.1f);
    EXPECT_FALSE(gm->isGameOver);
    Frames(0.2f);
    EXPECT_TRUE(gm->isGameOver);
}

TEST_F(RunFlowTest, ARevivePaidForAfterTheRingRanOutIsIgnored) {
    Op("BeginPlay");
    Die();
    // The waits of 4 and 1.5 seconds need a ring that lasts longer than the first and ends within
    // both together; the ASSERT below guards the second half of that.
    Frames(4.f);
    Op("ReviveAdsButton");
    Frames(1.5f);  // the video still plays while the ring runs out
    ASSERT_TRUE(gm->isGameOver);
    const int players = Players();
    // The reward arrives after the run is over, so it must neither clear the death, nor spawn a
    // player, nor bring back the dead popup.
    ads.pendingReward();
    world->Frame(kStep);
    EXPECT_TRUE(gm->isDeadScene);
    EXPECT_EQ(Players(), players);
    EXPECT_EQ(Shown(), std::vector<Popup>{Popup::EndScreen});
}

TEST_F(RunFlowTest, TheMediumRectangleShowsWithTheDeadPopup) {
    struct CountingAds final : core::AdsManager {
        // This body runs before `calls` is destroyed, so the service steps down while its members
        // still exist.
        ~CountingAds() override { Retire(); }
        // Calls back at once, so whatever waits for the ad to close goes on within the same click.
        void ShowInterstitial(std::function<void()> done, std::string_view, bool) override {
            if (done) done();
        }
        void ShowRewarded(std::function<void()>, std::string_view) override {}
        void ShowBanner() override {}
        void HideBanner() override {}
        void ShowMRec() override { calls.emplace_back("show"); }
        void HideMRec() override { calls.emplace_back("hide"); }
        [[nodiscard]] std::int32_t CountOpenGame() const override { return 0; }
        std::vector<std::string> calls;
    } counting;  // the live ad service while it exists
    Op("BeginPlay");
    Die();
    EXPECT_EQ(counting.calls, std::vector<std::string>{"show"});
    popups->ReplayButton->Click();
    EXPECT_EQ(counting.calls, (std::vector<std::string>{"show", "hide"}));
}

// One click is checked in three situations: a due rating prompt holds back both the ad and the
// scene change, a chosen replay loads the game scene again, and a run ended by the ring goes to
// the menu.
TEST_F(RunFlowTest, TheNextButtonHasThreeWaysOut) {
    enum class Way { Rating, Replay, Menu };
    for (const Way way : {Way::Rating, Way::Replay, Way::Menu}) {
        SCOPED_TRACE(static_cast<int>(way));
        Build();
        ads.interstitials.clear();
        rating.asked.clear();
        rating.due = way == Way::Rating;
        Op("BeginPlay");
        Die();
        if (way == Way::Replay) {
            // Replay only notes the choice and moves on to the end screen; the scene is loaded by
            // the Next button later.
            popups->ReplayButton->Click();
            EXPECT_TRUE(popups->isReplay);
            EXPECT_EQ(Shown(), std::vector<Popup>{Popup::EndScreen});
        } else {
            Frames(deadTime->deadSeconds + 0.2f);
        }
        // Forgets ads requested on the way here, so that what is left belongs to the Next button
        // alone.
        ads.interstitials.clear();
        popups->NextButton->Click();
        EXPECT_EQ(rating.asked, std::vector<bool>{true});
        EXPECT_TRUE(gm->isGameOver);
        const engine::SceneManager& scenes = world->scenes();
        switch (way) {
            case Way::Rating:
                EXPECT_TRUE(ads.interstitials.empty());
                EXPECT_FALSE(scenes.loadPending());
                break;
            case Way::Replay:
                EXPECT_EQ(ads.interstitials, (std::vector<Interstitial>{{"End_Game", false}}));
                EXPECT_EQ(scenes.pendingScene(), kGameScene);
                break;
            case Way::Menu:
                // Looks at the first request only, so further ads on the way to the menu would not
                // fail this case.
                EXPECT_EQ(ads.interstitials.front(), (Interstitial{"End_Game", false}));
                EXPECT_TRUE(gm->isBackToMenu);
                EXPECT_EQ(scenes.pendingScene(), kMenuScene);
                break;
        }
    }
}

TEST_F(RunFlowTest, TheNextButtonWithoutARatingPromptStillEndsTheRun) {
    popups->panelRating = nullptr;
    Op("BeginPlay");
    // Ends the run directly, without a death or a ring. No replay was chosen, so the menu is the
    // scene expected.
    gm->isGameOver = true;
    world->Frame(kStep);
    popups->NextButton->Click();
    EXPECT_EQ(world->scenes().pendingScene(), kMenuScene);
}

}  // namespace
}  // namespace ui
