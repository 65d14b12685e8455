// The rating prompt: when it is due, its two steps and the keys each answer writes, the
// five-star hand-over to the store review and both ways out of the run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/files/Preferences.h"
#include "platform/files/SaveStore.h"
#include "platform/services/StoreReview.h"
#include "platform/files/TestFolder.h"
#include "services/InAppReview.h"
#include "services/PanelRating.h"

namespace services {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kMenu = 1, kGame = 2;
constexpr const char *kGold = "gold", *kSilver = "silver";
constexpr const char* kFeedback = "https://example.com/feedback";

// Runs the prompt in a scene built by hand and records what leaves it: loads collects the scenes
// entered and opened the addresses handed to the system. Loading the game scene builds the prompt
// anew and refills the popups, game and panel pointers, so a pointer copied before a load must not
// be used after it.
class PanelRatingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Takes the place of the system's opener and reports success, so no browser or store is
        // started. TearDown puts it back because it refers to this fixture.
        platform::SetUrlOpener([this](const std::string& url, std::string&) {
            opened.push_back(url);
            return true;
        });
        world.scenes().Register(kMenu, [this](engine::World&) { loads.push_back(kMenu); });
        world.scenes().Register(kGame, [this](engine::World& w) {
            loads.push_back(kGame);
            BuildScene(w);
        });
        // A failing review request opens the store page, which shows that the request ran.
        (void)CreateInAppReview(world, "test.pkg", {false, true});
        // Builds the first scene at once, then forgets that load, so the tests see only the loads
        // that the prompt causes.
        world.scenes().Build(kGame);
        loads.clear();
    }
    void TearDown() override {
        // The static pointer refers to a component inside the world, which is destroyed soon
        // after.
        core::PopupState::Instance = nullptr;
        platform::SetUrlOpener({});
    }

    engine::Button& MakeButton(engine::World& w, engine::GameObject& parent,
                               const std::string& name) {
        engine::GameObject& o = w.CreateObject(name, &parent);
        // The image is required: GoldStars reads the picture of each star from it without a null
        // check.
        o.AddComponent<engine::Image>();
        return o.AddComponent<engine::Button>();
    }

    void BuildScene(engine::World& w) {
        // Inactive until the controller has its tuning and player stats, which it needs before it
        // starts.
        engine::GameObject& controller = w.CreateObject("GameController", nullptr, false);
        popups = &controller.AddComponent<core::PopupState>();
        core::PopupState::Instance = popups;
        game = &controller.AddComponent<core::GameManager>();
        app::TuneRunController(*game, app::test::ShippedData());
        game->playerStats = &stats;
        controller.SetActive(true);

        // Left inactive on purpose. The prompt begins hidden and ShowIfSatisfiedCondition is what
        // brings it up.
        engine::GameObject& root = w.CreateObject("PanelRating", nullptr, false);
        panel = &root.AddComponent<PanelRating>();
        panel->_goldStar = kGold;
        panel->_silverStar = kSilver;
        panel->feedbackUrl = kFeedback;
        engine::GameObject& step1 = w.CreateObject("Step1", &root);
        engine::GameObject& step2 = w.CreateObject("Step2", &root, false);
        panel->_step1 = &step1;
        panel->_step2 = &step2;
        // Names count from 1 and the array from 0, so Star5 is _btnArray[4].
        for (int i = 1; i <= PanelRating::kStarCount; ++i)
            panel->_btnArray.push_back(&MakeButton(w, step1, "Star" + std::to_string(i)));
        panel->_btnRate = &MakeButton(w, step1, "Rate");
        panel->_btnLater = &MakeButton(w, step1, "Later");
        panel->_btnNever = &MakeButton(w, step1, "Never");
        panel->_btnNoThanks = &MakeButton(w, step2, "NoThanks");
        panel->_btnGiveFeedback = &MakeButton(w, step2, "GiveFeedback");
    }

    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame) world.Frame(kFrame);
    }
    /// Shows the prompt and lets it start.
    void Open() {
        // A failed assertion here leaves only this helper and the test goes on, so the first
        // failure reported is the one to look at.
        ASSERT_TRUE(panel->ShowIfSatisfiedCondition(true));
        // The frame lets the newly activated prompt start before a test presses its buttons.
        world.Frame(kFrame);
    }
    [[nodiscard]] int GoldStars() const {
        int n = 0;
        for (const auto* b : panel->_btnArray)
            n += b->gameObject().GetComponent<engine::Image>()->picture == kGold ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool Visible() const { return panel->gameObject().activeSelf(); }
    /// The stored answer; -1 while it is not yet written to the file.
    [[nodiscard]] int ShowRate() const {
        // The -1 makes each comparison check the save as well: an answer that was set but not yet
        // written matches neither 0 nor 1.
        return prefs.HasUnsavedChanges() ? -1 : prefs.GetInt(PanelRating::kShowRateKey, 0);
    }

    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    // Two stores in one folder: the answer is kept in the preferences, the mark that the prompt
    // was shown in the save store.
    platform::SaveStore save{folder.path()};
    engine::World world;
    core::PlayerStatsSO stats;
    core::PopupState* popups = nullptr;
    core::GameManager* game = nullptr;
    PanelRating* panel = nullptr;
    std::vector<int> loads;
    std::vector<std::string> opened;
};

TEST_F(PanelRatingTest, ShowsOnlyWhileUnanswered) {
    // With false the call only reports whether the prompt is due; it shows nothing and leaves no
    // mark in the save.
    EXPECT_TRUE(panel->ShowIfSatisfiedCondition(false));
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(save.HasKey(PanelRating::kShowedRatingKey));
    Open();
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(save.GetBool(PanelRating::kShowedRatingKey, false));
    EXPECT_EQ(GoldStars(), 0);
    EXPECT_FALSE(panel->_btnRate->interactable);
    EXPECT_FALSE(panel->isStep2());

    prefs.SetInt(PanelRating::kShowRateKey, 1);
    // Hidden by hand first, so that the last check proves the refused call did not show it again.
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(panel->ShowIfSatisfiedCondition(true));
    EXPECT_FALSE(Visible());
}

TEST_F(PanelRatingTest, TheFifthStarRatesAtOnceAndLeavesForTheMenu) {
    Open();
    panel->_btnArray[4]->Click();
    // At 0.1 s apart, three stars by 0.25 s means that the first turns gold almost at once and the
    // others follow at about 0.1 and 0.2 s.
    Run(0.25f);
    EXPECT_EQ(GoldStars(), 3);  // one star per 0.1 s
    EXPECT_FALSE(panel->_btnRate->interactable);
    Run(0.3f);
    EXPECT_EQ(GoldStars(), 5);
    // The count is the index of the pressed star, so five stars are stored as 4.
    EXPECT_EQ(panel->_rateCount, 4);
    EXPECT_EQ(ShowRate(), 1);  // saved without a press on Rate
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=test.pkg"});
    // 1.35 s after the press the prompt is still up and no scene has been loaded; the menu must
    // follow by 1.55 s.
    Run(0.8f);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(loads.empty());
    Run(0.2f);  // 0.9 s after the request
    EXPECT_EQ(loads, std::vector<int>{kMenu});
}

TEST_F(PanelRatingTest, FewerStarsLeadToTheSecondStep) {
    struct Case {
        const char* button;
        std::vector<std::string> opens;
    };
    for (const Case& c : {Case{"NoThanks", {}}, Case{"GiveFeedback", {kFeedback}}}) {
        SCOPED_TRACE(c.button);
        // The previous case ended in the menu, so the game scene is loaded again to get a fresh
        // prompt.
        world.scenes().LoadScene(kGame);
        world.Frame(kFrame);
        // The previous case stored 1, which would make Open refuse to show the prompt.
        prefs.SetInt(PanelRating::kShowRateKey, 0);
        loads.clear();
        opened.clear();
        Open();
        panel->_btnArray[2]->Click();
        // Three stars are gold by now and Rate can be pressed, but unlike the fifth star the third
        // does not rate by itself.
        Run(0.35f);
        EXPECT_EQ(GoldStars(), 3);
        ASSERT_TRUE(panel->_btnRate->interactable);
        panel->_btnRate->Click();
        EXPECT_TRUE(panel->isStep2());
        EXPECT_FALSE(panel->_step1->activeSelf());
        // The answer is stored when Rate is pressed, before the second step is answered, so
        // leaving at that step does not bring the prompt back.
        EXPECT_EQ(ShowRate(), 1);
        // Chosen here and not in the case table, because the buttons exist only after the scene
        // has been loaded.
        engine::Button* answer =
            c.button == std::string("NoThanks") ? panel->_btnNoThanks : panel->_btnGiveFeedback;
        answer->Click();
        EXPECT_FALSE(Visible());
        EXPECT_EQ(opened, c.opens);
        // The press hides the prompt at once, while the scene change is seen after the next frame.
        world.Frame(kFrame);
        EXPECT_EQ(loads, std::vector<int>{kMenu});
    }
}

TEST_F(PanelRatingTest, LaterAsksAgainNextTimeAndNeverDoesNot) {
    Open();
    panel->_btnLater->Click();
    EXPECT_FALSE(Visible());
    // A 0 also means that nothing is waiting to be saved, so Later leaves the stored answer
    // untouched.
    EXPECT_EQ(ShowRate(), 0);
    EXPECT_TRUE(panel->ShowIfSatisfiedCondition(false));
    world.Frame(kFrame);
    EXPECT_EQ(loads, std::vector<int>{kMenu});

    // Later has led to the menu, so Never needs a newly built prompt.
    world.scenes().LoadScene(kGame);
    world.Frame(kFrame);
    Open();
    panel->_btnNever->Click();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(ShowRate(), 1);
    // Asked before another frame runs, while the panel of this scene is still there.
    EXPECT_FALSE(panel->ShowIfSatisfiedCondition(true));
}

TEST_F(PanelRatingTest, LeavingAfterAReplayReloadsTheGame) {
    // Set before the prompt opens; it turns the way out from the menu to a new load of the game
    // scene.
    popups->isReplay = true;
    Open();
    panel->_btnLater->Click();
    EXPECT_FALSE(Visible());
    // Read before the frame, because the reload replaces the game manager. The flag is set even
    // though the run starts again instead of going to the menu.
    EXPECT_TRUE(game->isBackToMenu);
    world.Frame(kFrame);
    EXPECT_EQ(loads, std::vector<int>{kGame});
}

}  // namespace
}  // namespace services
