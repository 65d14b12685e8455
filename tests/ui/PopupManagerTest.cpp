// The popup controller: the idle countdown with pause and resume, the breakthrough
// choice, the mode choice and the win, driven frame by frame in a small world.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/RecordingServices.h"
#include "core/Records.h"
#include "engine/CaseName.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/Signal.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Haptics.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"
#include "ui/PopupManager.h"
#include "ui/PopupRig.h"
#include "ui/ResumePopup.h"

namespace ui {
namespace {

using engine::test::PrintTo;  // cases print as their names

using core::testing::RecordingAds;
using Interstitial = RecordingAds::Interstitial;

constexpr float kStep = 1.f / 16.f;  // exact in binary, so clocks add up without drift
// The value of PopupManager::time while no countdown runs. Taking a frame's step from infinity
// leaves infinity, so a stopped countdown cannot reach zero.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Read from the shipped data, so the tests that wait in multiples of it follow a change of the
// idle time.
const float kIdleSeconds = app::test::ShippedData().idleSeconds;

// Runs a PopupManager over a full set of panels, with ads, analytics, cues and taps recorded. The
// members are public because the Closer lambdas below are not part of the class and still need to
// reach them.
class PopupManagerTest : public ::testing::Test {
  public:
    void SetUp() override {
        audio.SetListener([this](std::string_view cue) { cues.emplace_back(cue); });
        haptics.SetListener([this](platform::HapticPreset) { ++taps; });
        // The run controller's flags only: its own callbacks are tested with it.
        gm = rig.gm;
        popups = rig.popups;
        // Built showing, as a scene might leave them; the countdown panel must not run.
        panels = rig.MakePanels(true);
        Panel(Popup::Resume)->SetActive(false);
        countdown =
            &world.CreateObject("CountdownText", Panel(Popup::Resume)).AddComponent<engine::Text>();
        // The text is assigned while the panel is hidden, so it is in place before the popup's
        // first activation starts counting.
        Panel(Popup::Resume)->AddComponent<ResumePopup>().txtTime = countdown;
        // Started only after the panels and the countdown text exist, so the controller wakes with
        // its references complete.
        rig.Start();
        popups->isSpin = false;  // the prize wheel is tested with the run flow
        world.Frame(kStep);
    }

    // Panels are stored at the position given by Index(p). Shown() goes the other way and casts a
    // position back to a Popup, so the two must agree on the order.
    [[nodiscard]] engine::GameObject* Panel(Popup p) const { return panels[Index(p)]; }
    [[nodiscard]] bool Showing(Popup p) const { return Panel(p)->activeSelf(); }
    // Lists the visible panels in enum order. Comparing the whole list also catches a panel that
    // should have been hidden, which a single Showing() check would miss.
    [[nodiscard]] std::vector<Popup> Shown() const {
        std::vector<Popup> shown;
        for (std::size_t i = 0; i < kPopupCount; ++i)
            if (panels[i]->activeSelf()) shown.push_back(static_cast<Popup>(i));
        return shown;
    }
    // Runs whole frames until at least this much time has passed, so it rounds up: 3.9 s takes 63
    // frames, or 3.9375 s. The time is real time; with the time scale at 0 the frames still run
    // but game clocks stand still.
    void Frames(float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }
    // Calls an operation by name, as a scene does. A failed ASSERT here leaves only this helper,
    // not the test that called it.
    void Invoke(const std::string& op) {
        ASSERT_TRUE(world.operations().Invoke("PopupManager." + op));
    }
    [[nodiscard]] int Count(std::string_view cue) const {
        int n = 0;
        for (const std::string& c : cues) n += c == cue ? 1 : 0;
        return n;
    }
    /// Runs the idle countdown out after play began; the pause popup is then up.
    void PauseFromIdle() {
        // BeginPlay sets a full countdown and no popup blocks it, so exactly kIdleSeconds of
        // frames bring the pause up.
        Invoke("BeginPlay");
        Frames(kIdleSeconds);
        ASSERT_TRUE(Showing(Popup::Pause));
    }

    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::AudioManager audio{prefs,
                                 {.openDevice = false, .library = nullptr, .sharedLibrary = app::sound::testing::SharedCues()}};
    platform::Haptics haptics{prefs, false};
    RecordingAds ads;
    core::testing::RecordingAnalytics analytics;
    std::vector<std::string> cues;
    int taps = 0;
    core::PlayerStatsSO stats;
    // Declared after the services and stats that its objects use, so it is destroyed before them.
    // The rig refers to both world and stats and has to come later still.
    engine::World world;
    test::PopupRig rig{world, stats};
    // This pointer and the three members after it refer to things living in the world; the fixture
    // does not own them, and they are valid only while their objects exist.
    core::GameManager* gm = nullptr;
    PopupManager* popups = nullptr;
    std::array<engine::GameObject*, kPopupCount> panels{};
    engine::Text* countdown = nullptr;
};

TEST_F(PopupManagerTest, StartsWithEveryPanelHiddenAndNoCountdown) {
    EXPECT_EQ(core::PopupState::Instance, popups);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(popups->time, kInfinity);
    // Three idle periods pass without a pause, which shows that the countdown waits for play to
    // begin.
    Frames(3 * kIdleSeconds);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(popups->isPause);
    for (const char* op :
         {"BreakthroughAdsButton", "BreakthroughCloseButton", "NormalModeAdsButton",
          "HardModeAdsButton", "Resume", "HideTut", "PopupResetTime", "BeginPlay",
          "AdsRewardButton", "ReviveAdsButton"})
        EXPECT_TRUE(world.operations().Has(std::string("PopupManager.") + op)) << op;
}

TEST_F(PopupManagerTest, BeginPlayShowsTheTutorialAndStartsTheCountdown) {
    Invoke("BeginPlay");
    EXPECT_FALSE(popups->isSpin);
    // The tutorial is on screen yet does not count as an open popup, so the idle countdown runs
    // behind it.
    EXPECT_FALSE(popups->isPopupShow);
    EXPECT_TRUE(gm->isPlaying);
    // Still the full value, because no frame has run since BeginPlay set it.
    EXPECT_EQ(popups->time, kIdleSeconds);
    EXPECT_EQ(Shown(), std::vector<Popup>{Popup::Tutorial});
    Invoke("HideTut");
    EXPECT_TRUE(Shown().empty());
}

// Every way a popup closes restarts the 10 s idle countdown.
struct Closer {
    // Becomes the last part of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // Brings a popup up if need be and closes it, leaving the countdown newly set. It must not run
    // frames after that, or the test's timing would be off.
    std::function<void(PopupManagerTest&)> close;
};

class IdleCountdownTest : public PopupManagerTest, public ::testing::WithParamInterface<Closer> {};

TEST_P(IdleCountdownTest, PausesTenGameSecondsAfterAPopupCloses) {
    GetParam().close(*this);
    ASSERT_FALSE(popups->isPopupShow);
    // Stops one step short of the limit, so the single frame further down is the one that must
    // trigger the pause. This pins the moment to within 1/16 s.
    Frames(kIdleSeconds - kStep);
    EXPECT_FALSE(Showing(Popup::Pause));
    EXPECT_FALSE(popups->isPause);
    Panel(Popup::Tutorial)->SetActive(true);  // the pause takes the tutorial down
    world.Frame(kStep);
    EXPECT_TRUE(Showing(Popup::Pause));
    EXPECT_FALSE(Showing(Popup::Tutorial));
    EXPECT_TRUE(popups->isPause);
    EXPECT_TRUE(popups->isPopupShow);
    EXPECT_EQ(popups->time, kInfinity);
    EXPECT_EQ(world.timeScale(), 0.f);
    Frames(kIdleSeconds);  // one pause only: the countdown waits for the next close
    EXPECT_EQ(popups->time, kInfinity);
}

INSTANTIATE_TEST_SUITE_P(
    Closers, IdleCountdownTest,
    ::testing::Values(Closer{"PlayBegins", [](PopupManagerTest& f) { f.Invoke("BeginPlay"); }},
                      Closer{"ModeChosen",
                             [](PopupManagerTest& f) {
                                 // Level 8 in the opening mode brings up the mode choice on the
                                 // next frame, so the frame has to run before the button can close
                                 // it.
                                 f.stats.playerLevel = 8;
                                 f.world.Frame(kStep);
                                 f.Invoke("HardModeAdsButton");
                             }},
                      Closer{"BreakthroughDeclined",
                             [](PopupManagerTest& f) {
                                 f.gm->isLevelUp = true;
                                 f.world.Frame(kStep);
                                 f.Invoke("BreakthroughCloseButton");
                             }},
                      Closer{"ResetByTheScene",
                             [](PopupManagerTest& f) {
                                 f.Invoke("BeginPlay");
                                 // Leaves one second on the clock. If the reset did nothing, the
                                 // pause would come far too early and the test would notice.
                                 f.Frames(kIdleSeconds - 1.f);
                                 f.Invoke("PopupResetTime");
                             }}),
    [](const ::testing::TestParamInfo<Closer>& p) { return std::string(p.param.name); });

TEST_F(PopupManagerTest, CountdownStandsStillWhileTheGameIsFrozen) {
    Invoke("BeginPlay");
    // A frozen game gives frames no game time, so the countdown keeps its full value through three
    // idle periods and needs the whole period again once time runs.
    world.SetTimeScale(0.f);
    Frames(3 * kIdleSeconds);
    EXPECT_EQ(popups->time, kIdleSeconds);
    EXPECT_FALSE(Showing(Popup::Pause));
    world.SetTimeScale(1.f);
    Frames(kIdleSeconds);
    EXPECT_TRUE(Showing(Popup::Pause));
}

TEST_F(PopupManagerTest, PausingSilencesOnlyAPlayingSiren) {
    for (const bool siren : {false, true}) {
        SCOPED_TRACE(siren);
        // Both passes share one audio manager, so the siren and the volume are put back to a known
        // state first; the pass without a siren must then find the volume still at 80.
        audio.StopSound(platform::Sound::Warning_Sfx);
        audio.SetSoundVolume(80);
        if (siren) audio.PlaySound(platform::Sound::Warning_Sfx);
        PauseFromIdle();
        EXPECT_EQ(audio.SoundVolume(), siren ? 0 : 80);
        Invoke("Resume");
        // Four countdown steps and one more frame let the resume popup finish, so the next pass
        // starts with the game running again.
        Frames(ResumePopup::kStepSeconds * 4.f + kStep);
    }
}

TEST_F(PopupManagerTest, ResumeCountsDownBeforeHandingTheGameBack) {
    PauseFromIdle();
    const int tapsBefore = taps;
    Invoke("Resume");
    EXPECT_EQ(ads.interstitials, (std::vector<Interstitial>{{"Resume_Game", false}}));
    EXPECT_EQ(taps, tapsBefore + 1);
    EXPECT_EQ(Shown(), std::vector<Popup>{Popup::Resume});
    // The pause ends at once, but a popup still counts as shown until the countdown is over, which
    // keeps the idle clock stopped in the meantime.
    EXPECT_FALSE(popups->isPause);
    EXPECT_TRUE(popups->isPopupShow);
    EXPECT_EQ(popups->time, kInfinity);
    Frames(3.9f);  // real time: the game stays frozen throughout
    EXPECT_TRUE(Showing(Popup::Resume));
    EXPECT_TRUE(popups->isPopupShow);
    EXPECT_EQ(countdown->text, "GO");
    // One cue for each of the four steps, the last of them belonging to "GO".
    EXPECT_EQ(Count("Tick2"), 4);
    EXPECT_EQ(world.timeScale(), 0.f);
    // Four more frames make 4.1875 s since Resume, just past the fourth step, so the popup has
    // closed and the time scale is back at 1.
    Frames(0.2f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(popups->isPopupShow);
    EXPECT_EQ(world.timeScale(), 1.f);
    // The idle countdown began up to three frames ago, when the popup closed. Stopping half a
    // second early leaves room for that, and the remaining half second must bring the pause.
    Frames(kIdleSeconds - 0.5f);
    EXPECT_FALSE(Showing(Popup::Pause));
    Frames(0.5f);
    EXPECT_TRUE(Showing(Popup::Pause));
}

TEST_F(PopupManagerTest, LevelUpRaisesTheBreakthroughAndFreezesTheGame) {
    gm->isLevelUp = true;
    world.Frame(kStep);
    EXPECT_EQ(Shown(), std::vector<Popup>{Popup::Breakthrough});
    EXPECT_TRUE(popups->isPopupShow);
    EXPECT_EQ(popups->time, kInfinity);
    EXPECT_EQ(world.timeScale(), 0.f);
    gm->isDeadScene = true;  // death takes precedence
    world.Frame(kStep);
    EXPECT_FALSE(Showing(Popup::Breakthrough));
}

TEST_F(PopupManagerTest, BreakthroughChoicesSetTheirFlagAndLetPlayGoOn) {
    struct Case {
        const char* op;
        bool taken;
    };
    // Collects both signals in one list, so their order is tested as well as their number. It is
    // declared before the subscriptions and outlives the lambdas that write to it.
    std::vector<std::string> raised;
    engine::Subscription onChange(core::PopupState::OnChange,
                                  [&] { raised.emplace_back("OnChange"); });
    engine::Subscription onLevelUp(core::PopupState::OnAfterLevelUp,
                                   [&] { raised.emplace_back("OnAfterLevelUp"); });
    for (const Case c :
         {Case{"BreakthroughAdsButton", true}, Case{"BreakthroughCloseButton", false}}) {
        SCOPED_TRACE(c.op);
        ads.interstitials.clear();
        ads.rewarded.clear();
        raised.clear();
        // Cleared by hand, so that the flags read below come from this pass's choice and not from
        // the one before.
        popups->isBreakthrough = popups->isNotBreakthrough = false;
        gm->isLevelUp = true;
        world.Frame(kStep);
        const int tapsBefore = taps, popsBefore = Count("Button_sound");
        Invoke(c.op);
        EXPECT_EQ(taps, tapsBefore + 1);
        EXPECT_EQ(Count("Button_sound"), popsBefore + 1);
        if (c.taken) {
            EXPECT_EQ(ads.rewarded, std::vector<std::string>{"Breakthrough_Button"});
            EXPECT_TRUE(ads.interstitials.empty());
            world.Frame(kStep);  // no reward yet: nothing changes
            EXPECT_TRUE(Showing(Popup::Breakthrough));
            EXPECT_FALSE(popups->isBreakthrough);
            EXPECT_TRUE(raised.empty());
            // Plays the part of the ad service granting the reward. Only now may the choice take
            // effect; pressing the button merely asked for the ad.
            ads.pendingReward();
        } else {
            EXPECT_TRUE(ads.rewarded.empty());
            EXPECT_EQ(ads.interstitials, (std::vector<Interstitial>{{"Skip_Breakthrough", false}}));
        }
        EXPECT_EQ(popups->isBreakthrough, c.taken);
        EXPECT_EQ(popups->isNotBreakthrough, !c.taken);
        EXPECT_FALSE(gm->isLevelUp);
        EXPECT_FALSE(Showing(Popup::Breakthrough));
        EXPECT_FALSE(popups->isPopupShow);
        EXPECT_EQ(popups->time, kIdleSeconds);
        EXPECT_EQ(world.timeScale(), 1.f);
        // OnChange must come first and OnAfterLevelUp second, and both come once for either
        // choice.
        EXPECT_EQ(raised, (std::vector<std::string>{"OnChange", "OnAfterLevelUp"}));
    }
}

TEST_F(PopupManagerTest, ARewardArrivingAfterTheControllerIsGoneIsDropped) {
    gm->isLevelUp = true;
    world.Frame(kStep);
    // The ad service now holds a reward callback that refers to the controller.
    Invoke("BreakthroughAdsButton");
    world.Destroy(popups->gameObject());
    // Lets the world carry out the destruction, after which Instance is null and the callback is
    // all that remains.
    world.Frame(kStep);
    EXPECT_EQ(core::PopupState::Instance, nullptr);
    ads.pendingReward();
    // A reward that took effect would have cleared this flag, so its staying set shows that the
    // late callback did nothing.
    EXPECT_TRUE(gm->isLevelUp);
}

// The choice needs three things together: level 8 or more, mode 1 and no stacked boost pending.
// The cases at level 7, in modes 2 and 3 and with a stack of 1 break one condition each.
TEST_F(PopupManagerTest, ModeChoiceComesAtLevelEightOfTheOpeningMode) {
    struct Case {
        std::int32_t level, mode, stackExpCount;
        bool shows;
    };
    for (const Case c : {Case{7, 1, 0, false}, Case{8, 1, 0, true}, Case{12, 1, 0, true},
                         Case{8, 2, 0, false}, Case{8, 3, 0, false}, Case{8, 1, 1, false}}) {
        SCOPED_TRACE(testing::Message()
                     << c.level << " mode " << c.mode << " stack " << c.stackExpCount);
        // Takes down what an earlier case may have raised and unfreezes time, so each case is
        // judged on its own values.
        Panel(Popup::ChooseMode)->SetActive(false);
        world.SetTimeScale(1.f);
        popups->isPopupShow = false;
        stats.playerLevel = c.level;
        gm->Mode = c.mode;
        gm->stackExpCount = c.stackExpCount;
        world.Frame(kStep);
        EXPECT_EQ(Showing(Popup::ChooseMode), c.shows);
        EXPECT_EQ(popups->isPopupShow, c.shows);
        EXPECT_EQ(world.timeScale(), c.shows ? 0.f : 1.f);
    }
}

TEST_F(PopupManagerTest, APendingStackedBoostPostponesTheModeChoice) {
    stats.playerLevel = 8;
    gm->stackExpCount = 2;
    // Sixteen frames with the boost pending must not raise the choice; the first frame after it is
    // used up must.
    Frames(1.f);
    EXPECT_FALSE(Showing(Popup::ChooseMode));
    gm->stackExpCount = 0;
    world.Frame(kStep);
    EXPECT_TRUE(Showing(Popup::ChooseMode));
}

TEST_F(PopupManagerTest, ModeChoiceWaitsForTheBreakthroughAndForDeath) {
    // One decision at a time, in the order of the frame's checks.
    stats.playerLevel = 8;
    // Both decisions are due in this frame. The breakthrough wins, and the mode choice appears
    // only on the frame after it is closed.
    gm->isLevelUp = true;
    world.Frame(kStep);
    EXPECT_EQ(Shown(), (std::vector<Popup>{Popup::Breakthrough}));
    Invoke("BreakthroughCloseButton");
    world.Frame(kStep);
    EXPECT_EQ(Shown(), (std::vector<Popup>{Popup::ChooseMode}));
    Invoke("NormalModeAdsButton");

    // The button set the mode to 2, so going back to 1 makes the choice due again at level 8 in
    // the very frame that death is flagged.
    gm->Mode = 1;  // a death in the frame the level reaches the choice (a giant ending)
    gm->isDeadScene = true;
    world.Frame(kStep);
    EXPECT_EQ(Shown(), (std::vector<Popup>{Popup::Dead}));
    EXPECT_EQ(world.timeScale(), 1.f) << "the ring must be able to run out";
}

TEST_F(PopupManagerTest, ModeButtonsSetTheModeAndCloseTheChoice) {
    for (const auto& [op, mode] :
         {std::pair{"NormalModeAdsButton", 2}, std::pair{"HardModeAdsButton", 3}}) {
        SCOPED_TRACE(op);
        // Puts the second pass back into the opening mode; with the mode left at 2 by the first
        // button, the choice would not open.
        gm->Mode = 1;
        stats.playerLevel = 8;
        world.Frame(kStep);
        ASSERT_TRUE(Showing(Popup::ChooseMode));
        const int tapsBefore = taps;
        Invoke(op);
        EXPECT_EQ(gm->Mode, mode);
        EXPECT_EQ(taps, tapsBefore + 1);
        EXPECT_FALSE(Showing(Popup::ChooseMode));
        EXPECT_FALSE(popups->isPopupShow);
        EXPECT_EQ(popups->time, kIdleSeconds);
        EXPECT_EQ(world.timeScale(), 1.f);
        // The level is still 8, yet the popup stays away because the mode is no longer 1.
        world.Frame(kStep);
        EXPECT_FALSE(Showing(Popup::ChooseMode));
    }
    // Despite their names, these two buttons ask for neither kind of ad.
    EXPECT_TRUE(ads.interstitials.empty());
    EXPECT_TRUE(ads.rewarded.empty());
}

// Mode 2 is won at level 14 and mode 3 at level 19, one level below each being not enough. Mode 1
// has no win even at level 18.
TEST_F(PopupManagerTest, TheRunIsWonAtTheTopOfTheChosenMode) {
    struct Case {
        std::int32_t mode, level;
        bool won;
    };
    for (const Case c : {Case{1, 18, false}, Case{2, 13, false}, Case{2, 14, true},
                         Case{3, 18, false}, Case{3, 19, true}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        // The flag and the end screen outlast a win, so both are cleared before the next case.
        gm->isFinishGame = false;
        Panel(Popup::EndScreen)->SetActive(false);
        gm->Mode = c.mode;
        stats.playerLevel = c.level;
        world.Frame(kStep);
        EXPECT_EQ(gm->isFinishGame, c.won);
        world.Frame(kStep);  // the win check runs last: the end screen follows next frame
        EXPECT_EQ(Showing(Popup::EndScreen), c.won);
    }
}

TEST_F(PopupManagerTest, TheEndScreenTakesEveryOtherRunPopupDown) {
    for (const Popup p : {Popup::Dead, Popup::Pause, Popup::Tutorial, Popup::Extra})
        Panel(p)->SetActive(true);
    gm->isLevelUp = true;  // the breakthrough check shows its popup earlier in the same frame
    gm->Mode = 2;
    stats.playerLevel = 14;
    // Two frames are needed: the first shows the breakthrough and then notes the win, the second
    // puts the end screen up and takes the others down.
    world.Frame(kStep);
    world.Frame(kStep);
    EXPECT_EQ(Shown(), std::vector<Popup>{Popup::EndScreen});
    EXPECT_TRUE(popups->isPopupShow);
    // Unlike the breakthrough and the mode choice, the end screen leaves game time running.
    EXPECT_EQ(world.timeScale(), 1.f);
}

// Plays 3 s, waits 5 s frozen, then wins: the report must say 3 and not 8. The 15 is playerLevel
// 14 plus one, while the log line takes its 13 from currentPlayerLevel.
TEST_F(PopupManagerTest, TheWinIsLoggedOnceWithTheGameSecondsPlayed) {
    platform::testing::LogCapture log;
    Frames(3.f);
    world.SetTimeScale(0.f);  // frozen behind a popup: does not count
    Frames(5.f);
    world.SetTimeScale(1.f);
    gm->Mode = 2;
    stats.playerLevel = 14;
    stats.currentPlayerLevel = 13;
    Frames(1.f);
    // Gives the controller a second occasion to find the run won; the lists below must still hold
    // a single report.
    gm->isLevelUp = true;  // a breakthrough choice checks the win again
    world.Frame(kStep);
    Invoke("BreakthroughCloseButton");
    Frames(1.f);
    EXPECT_TRUE(gm->isFinishGame);
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"level_complete 15 3", "property level=15"}));
    EXPECT_EQ(log.Find(engine::log::Level::Info, {"LOG WIN LEVEL 13"}).size(), 1u);
}

TEST_F(PopupManagerTest, ASecondControllerStaysIdle) {
    platform::testing::LogCapture log;
    // Inactive until its references are set, so that when it wakes, the existing Instance is the
    // one reason for it to stand down.
    engine::GameObject& other = world.CreateObject("OtherPopups", nullptr, false);
    auto& second = other.AddComponent<PopupManager>();
    second.gameManager = gm;
    second.playerStats = &stats;
    other.SetActive(true);
    EXPECT_EQ(core::PopupState::Instance, popups);
    // The newcomer disables itself and leaves Instance alone, so one controller goes on handling
    // the shared flags.
    EXPECT_FALSE(second.enabled());
    EXPECT_EQ(log.Find(engine::log::Level::Warning, {"second popup controller"}).size(), 1u);
    gm->isLevelUp = true;
    world.Frame(kStep);  // the live controller still runs the popups
    EXPECT_TRUE(Showing(Popup::Breakthrough));
}

}  // namespace
}  // namespace ui
