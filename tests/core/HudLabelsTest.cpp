// The HUD and popup labels: level texts by mode (written when they become active), the
// score and the bomb count.
#include <gtest/gtest.h>

#include <string>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/BomBoostText.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/TextLevel.h"
#include "core/TextLevel2.h"
#include "core/UpdateExpTotal.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace core {
namespace {

constexpr float kStep = 1.f / 60;
// A text no label produces, so finding it again proves that the label wrote nothing.
constexpr const char* kUnchanged = "keep";

// The level is the stored one, counted from 0, while the text shows it counted from 1.
struct LabelCase {
    std::int32_t mode, level;
    const char* text;
};

class HudLabelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Never activated: only its mode is read.
        manager = &world.CreateObject("GameManager", nullptr, false).AddComponent<GameManager>();
        app::TuneRunController(*manager, app::test::ShippedData());
    }
    template <class Label>
    Label& MakeLabel() {
        // The label writes its text on activation, so it stays inactive until the text component,
        // the controller and the record are in place.
        engine::GameObject& o = world.CreateObject("Label", nullptr, false);
        o.AddComponent<engine::Text>().text = kUnchanged;
        auto& label = o.AddComponent<Label>();
        // Works for any label type that has these two fields, which is what lets both level labels
        // share the helper.
        label.gameManager = manager;
        label.playerStats = &stats;
        return label;
    }
    template <class Label>
    void ExpectTexts(const std::vector<LabelCase>& cases) {
        for (const LabelCase& c : cases) {
            manager->Mode = c.mode;
            stats.playerLevel = c.level;
            // Each case gets a new label, because an open one would keep the text of the case
            // before.
            Label& label = MakeLabel<Label>();
            label.gameObject().SetActive(true);
            // The test never sets the label's text pointer; the label has to find the Text on its
            // own object by itself.
            EXPECT_EQ(label.text->text, c.text) << "mode " << c.mode << " level " << c.level;
        }
    }

    engine::World world;
    PlayerStatsSO stats;
    GameManager* manager = nullptr;
};

TEST_F(HudLabelsTest, TheLevelLabelIsCappedByTheMode) {
    // In mode 2 level 13 gives Lv 14, and level 14 gives Lv 14 again instead of Lv 15. Mode 3
    // stops at Lv 19 in the same way, and mode 4, which the label does not know, leaves the text
    // alone.
    ExpectTexts<TextLevel>({{1, 7, "Lv 8"},
                            {1, 18, "Lv 19"},
                            {2, 12, "Lv 13"},
                            {2, 13, "Lv 14"},
                            {2, 14, "Lv 14"},
                            {3, 17, "Lv 18"},
                            {3, 18, "Lv 19"},
                            {3, 19, "Lv 19"},
                            {4, 3, kUnchanged}});
}

TEST_F(HudLabelsTest, TheBreakthroughLabelShowsThreeLevelsOnCapped) {
    // The text is the stored level plus 4: one for counting from 1 and three for the levels
    // gained. Level 7 gives Lv 11, while in mode 2 level 12 would give Lv 16 and is held at Lv 14.
    ExpectTexts<TextLevel2>({{1, 7, "Lv 11"},
                             {2, 9, "Lv 13"},
                             {2, 10, "Lv 14"},
                             {2, 12, "Lv 14"},
                             {3, 14, "Lv 18"},
                             {3, 15, "Lv 19"},
                             {0, 3, kUnchanged}});
}

TEST_F(HudLabelsTest, PopupLabelsAreWrittenOnlyWhenTheyOpen) {
    stats.playerLevel = 2;
    TextLevel& label = MakeLabel<TextLevel>();
    label.gameObject().SetActive(true);
    stats.playerLevel = 3;
    world.Frame(kStep);
    EXPECT_EQ(label.text->text, "Lv 3");
    // Closing and reopening is what makes the label read the level again; the frame run before
    // this left it at Lv 3.
    label.gameObject().SetActive(false);
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.text->text, "Lv 4");
}

TEST_F(HudLabelsTest, TheHudLevelLabelFollowsTheLevel) {
    TextLevel& label = MakeLabel<TextLevel>();
    // With this set the label refreshes during frames and not just on activation, so it must also
    // put up with a missing controller until one is assigned.
    label.followLevel = true;
    label.gameManager = nullptr;  // the HUD is built before the run controller
    label.gameObject().SetActive(true);
    world.Frame(kStep);
    EXPECT_EQ(label.text->text, kUnchanged) << "no run controller yet";
    label.gameManager = manager;
    stats.playerLevel = 5;
    world.Frame(kStep);
    EXPECT_EQ(label.text->text, "Lv 6");
}

TEST(HudCountersTest, ScoreAndBombCountFollowTheRun) {
    engine::World world;
    PlayerStatsSO stats;
    engine::GameObject& o = world.CreateObject("GameManager", nullptr, false);
    o.AddComponent<PopupState>();
    auto& manager = o.AddComponent<GameManager>();
    app::TuneRunController(manager, app::test::ShippedData());
    manager.playerStats = &stats;
    o.SetActive(true);

    engine::GameObject& score = world.CreateObject("Score");
    score.AddComponent<engine::Text>();
    score.AddComponent<UpdateExpTotal>().playerStats = &stats;
    engine::GameObject& bombs = world.CreateObject("Bombs");
    bombs.AddComponent<engine::Text>();
    // Gets no reference to the controller, unlike the score label with its record, so it has to
    // find the live one on its own.
    bombs.AddComponent<BomBoostText>();
    // The labels have already run once before the numbers change, so the new texts can only come
    // from later updates.
    world.Frame(kStep);

    stats.playerExpTotal = 1234;
    manager.bomCount = 3;
    world.Frame(kStep);
    EXPECT_EQ(score.GetComponent<engine::Text>()->text, "1234");
    EXPECT_EQ(bombs.GetComponent<engine::Text>()->text, "3");
}

}  // namespace
}  // namespace core
