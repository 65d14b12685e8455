// The three popup displays: which level's dinosaur each shows, and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "world/BreakthroughDinoSpawn.h"
#include "world/CheckReward.h"
#include "world/DeadDinoSpawn.h"

namespace world {
namespace {

// Each test builds an inactive panel with one child per picture, hands the children to a display,
// switches the panel on and reads back which children are active. The displays differ in timing:
// the dead popup picks its entry on activation, the breakthrough at the end of the frame, and the
// reward from the value it finds at creation. Fields are filled in while the panel is still off,
// so they are set before activation makes the display use them.
constexpr float kStep = 1.f / 60.f;

class PopupDisplaysTest : public ::testing::Test {
  public:
    /// A popup panel (inactive) with one picture entry per level below it.
    engine::GameObject& Panel(const char* name, int count = core::kLevelCount) {
        engine::GameObject& panel = world.CreateObject(name, nullptr, false);
        for (int i = 0; i < count; ++i)
            entries.push_back(&world.CreateObject("dino_" + std::to_string(i), &panel));
        return panel;
    }
    // Indices come out in ascending order, so comparing with a one-element list also proves that
    // no other entry is on.
    [[nodiscard]] static std::vector<int> Shown(const std::vector<engine::GameObject*>& entries) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    engine::World world;
    core::PlayerStatsSO stats;
    std::vector<engine::GameObject*> entries;
};

TEST_F(PopupDisplaysTest, TheDeadPopupShowsTheCurrentLevel) {
    engine::GameObject& panel = Panel("Dead");
    auto& display = panel.AddComponent<DeadDinoSpawn>();
    display.spawnList = entries;
    display.playerStats = &stats;
    stats.playerLevel = 4;
    panel.SetActive(true);
    EXPECT_EQ(Shown(entries), std::vector<int>{4});
    stats.playerLevel = 5;  // a level-up while it shows: the entry of that moment goes
    // Switching off hides the entry of the level as it is now, 5, so entry 4 stays on; switching
    // on again then adds 5, which gives {4, 5}.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(Shown(entries), (std::vector<int>{4, 5}));
}

TEST_F(PopupDisplaysTest, TheBreakthroughShowsThreeLevelsUpWithinTheMode) {
    auto& gm = world.CreateObject("GameManager", nullptr, false).AddComponent<core::GameManager>();
    app::TuneRunController(gm, app::test::ShippedData());
    core::GameManager::Instance = &gm;
    engine::GameObject& panel = Panel("Breakthrough");
    auto& display = panel.AddComponent<BreakthroughDinoSpawn>();
    display.m_DinoSpawnList = entries;
    display.playerStats = &stats;
    struct Case {
        std::int32_t level, mode, shown;
    };
    // The target is the level plus three, held to the mode's top: 12 + 3 = 15 becomes 13 in mode 2
    // and 16 + 3 = 19 becomes 18 in mode 3, while 10 + 3 = 13 just fits in mode 2.
    for (const Case c :
         {Case{12, 2, 13}, Case{5, 1, 8}, Case{10, 2, 13}, Case{16, 3, 18}, Case{10, 3, 13}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " mode " << c.mode);
        stats.playerLevel = c.level;
        gm.Mode = c.mode;
        panel.SetActive(true);
        EXPECT_TRUE(Shown(entries).empty());  // not before the end of the frame
        world.Frame(kStep);
        EXPECT_EQ(Shown(entries), std::vector<int>{c.shown});
        panel.SetActive(false);
        EXPECT_TRUE(Shown(entries).empty());
    }
    core::GameManager::Instance = nullptr;
}

TEST_F(PopupDisplaysTest, TheRewardReadsTheWheelOnceAndCapsThePicture) {
    struct Case {
        std::int32_t reward;
        const char* label;
        int shown;
    };
    // The label is the reward plus one and is not capped: 15 reads "Lv 16" while its picture stops
    // at 13.
    for (const Case c : {Case{0, "Lv 1", 0}, Case{3, "Lv 4", 3}, Case{15, "Lv 16", 13}}) {
        SCOPED_TRACE(c.label);
        // The list belongs to the fixture and every case builds a new panel; without this, the
        // indices would still point at the first panel's entries.
        entries.clear();
        // Stands in for the popup controller.
        auto& state = world.CreateObject("Popups", nullptr, false).AddComponent<core::PopupState>();
        core::PopupState::Instance = &state;
        state.reward = c.reward;
        engine::GameObject& panel = Panel("Reward", CheckReward::kTopPicture + 1);
        auto& label = world.CreateObject("Label", &panel).AddComponent<engine::Text>();
        auto& display = panel.AddComponent<CheckReward>();
        display.m_DinoSpawnList = entries;
        display.label = &label;
        panel.SetActive(true);
        // With reward 3, a display that read again during the frame would say "Lv 5" instead of
        // "Lv 4".
        state.reward = c.reward + 1;  // read at creation only
        world.Frame(kStep);
        EXPECT_EQ(label.text, c.label);
        EXPECT_EQ(Shown(entries), std::vector<int>{c.shown});
        panel.SetActive(false);
        EXPECT_TRUE(Shown(entries).empty());
        core::PopupState::Instance = nullptr;
    }
}

}  // namespace
}  // namespace world
