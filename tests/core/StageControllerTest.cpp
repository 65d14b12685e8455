// The stage table: requiredExp mirrors the current record, clamped to the last level.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/StageController.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace core {
namespace {

constexpr std::int32_t kExpPerLevel = 10;

// Each level gets its own amount (10 for level 0, 60 for level 5, 190 for level 18), so
// requiredExp tells which record is in use.
[[nodiscard]] std::int32_t RequiredAt(std::int32_t level) {
    return (level + 1) * kExpPerLevel;
}

// The records go in before activation, because start-up already takes requiredExp from record 0.
StageController& MakeTable(engine::World& world, int records = kLevelCount) {
    engine::GameObject& o = world.CreateObject("Stage", nullptr, false);
    auto& stage = o.AddComponent<StageController>();
    for (std::int32_t l = 0; l < records; ++l) stage.stageLevels.push_back({l, RequiredAt(l)});
    o.SetActive(true);
    return stage;
}

TEST(StageControllerTest, StartsOnRecordZero) {
    engine::World world;
    const StageController& stage = MakeTable(world);
    EXPECT_EQ(StageController::Instance, &stage);
    EXPECT_EQ(stage.currentStage, 0);
    EXPECT_EQ(stage.requiredExp, RequiredAt(0));
}

// The argument is the level itself and not a step: LevelUp(5) straight after level 0 selects
// record 5. Levels 19 and 25 both stay on record 18, the last one.
TEST(StageControllerTest, LevelUpUsesThatRecordAndClampsPastTheEnd) {
    struct Case {
        std::int32_t level, stage, required;
    };
    const Case cases[] = {{0, 0, RequiredAt(0)},
                          {5, 5, RequiredAt(5)},
                          {18, 18, RequiredAt(18)},
                          {19, 18, RequiredAt(18)},
                          {25, 18, RequiredAt(18)}};
    engine::World world;
    StageController& stage = MakeTable(world);
    for (const Case& c : cases) {
        stage.LevelUp(c.level);
        EXPECT_EQ(stage.currentStage, c.stage) << "level " << c.level;
        EXPECT_EQ(stage.requiredExp, c.required) << "level " << c.level;
    }
}

TEST(StageControllerTest, AShortTableEndsAtItsOwnLastRecord) {
    engine::World world;
    // Five records end at index 4, so level 12 gives 50. The clamp must follow the table's real
    // size and not kLevelCount.
    StageController& stage = MakeTable(world, 5);
    stage.LevelUp(12);
    EXPECT_EQ(stage.currentStage, 4);
    EXPECT_EQ(stage.requiredExp, RequiredAt(4));
}

TEST(StageControllerTest, ASecondTableLeavesTheFirstLive) {
    engine::World world;
    StageController& first = MakeTable(world);
    const StageController& second = MakeTable(world);
    EXPECT_EQ(StageController::Instance, &first);
    // The second table does not become the live one but still loads its own first record.
    EXPECT_EQ(second.requiredExp, RequiredAt(0));
    world.Destroy(first.gameObject());
    // The frame lets the destruction finish. After it the live pointer is null; the surviving
    // second table does not move up.
    world.Frame(1.f / 60);
    EXPECT_EQ(StageController::Instance, nullptr);
}

}  // namespace
}  // namespace core
