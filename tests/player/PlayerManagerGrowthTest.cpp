// The player's growth: meals, the level-up and its swap, the top level, and the
// outcome of the breakthrough choice.
#include <string>

#include "player/PlayerManagerFixture.h"
#include "engine/CaseName.h"

namespace player::test {
namespace {

using engine::test::PrintTo;  // cases print as their names

// gained is expected in both experience counters; 0 means that the bite was refused.
struct Meal {
    const char* name;
    int gap;  // enemy level − player level
    int exp;
    bool doubleExp;
    int gained;
};

class Meals : public PlayerRun, public ::testing::WithParamInterface<Meal> {};

// The enemy level is 5 plus the gap. An enemy of level 5 or 3 is eaten and its exp lands in
// playerExp and playerExpTotal alike, while one of level 6 leaves both at 0, adds no combo and
// makes no bite sound.
TEST_P(Meals, GainsTheEnemysExpOnlyUpToThePlayersLevel) {
    const Meal& m = GetParam();
    constexpr int kLevel = 5;
    SpawnPlayer(kLevel);
    gameManager->isDoubleExp = m.doubleExp;
    Touch(kLevel + m.gap, m.exp);
    EXPECT_EQ(stats.playerExp, m.gained);
    EXPECT_EQ(stats.playerExpTotal, m.gained);
    const bool ate = m.gained > 0;
    EXPECT_EQ(combos, ate ? 1 : 0);
    EXPECT_EQ(Played("Bite_dino"), ate);
    // This line is expected for refused meals too, so the log comes from the contact and not from
    // the eating.
    EXPECT_TRUE(Logged("Lv : 5"));
    EXPECT_FALSE(Played("XP_sfx"));
    Advance(0.4);
    EXPECT_EQ(Played("XP_sfx"), ate) << "the EXP sound follows 0.4 s after the meal";
}

INSTANTIATE_TEST_SUITE_P(PlayerManager, Meals,
                         ::testing::Values(Meal{"SameLevel", 0, 5, false, 5},
                                           Meal{"TwoBelow", -2, 4, false, 4},
                                           Meal{"OneAbove", 1, 5, false, 0},
                                           Meal{"DoubleExp", 0, 3, true, 6}),
                         ByName{});

TEST_F(PlayerRun, ContactsWithOtherTagsAreIgnored) {
    SpawnPlayer(0);
    Touch(0, 5, "Wall");
    EXPECT_EQ(stats.playerExp, 0);
    EXPECT_FALSE(Logged("Lv : 0"));
    EXPECT_EQ(Count("Fx_lightball"), 0);
}

TEST_F(PlayerRun, FullExpLevelsUpOnceAfterAFifthOfASecondAndLosesTheSurplus) {
    PlayerManager& first = SpawnPlayer(0, {1.f, 2.f});
    // With 8 of 10 in hand, a meal of 5 makes 13. The surplus of 3 is dropped, so the new level
    // starts at 0.
    stats.playerExp = 8;  // level 0 needs 10
    Touch(0, 5);
    EXPECT_EQ(stats.playerExp, 13);
    EXPECT_TRUE(first.isLevelUp);
    EXPECT_EQ(Count("Fx_lightball"), 1);
    Touch(0, 5);
    EXPECT_EQ(stats.playerExp, 13) << "the lock ignores every further contact";

    while (stats.playerLevel == 0 && world.time() < 1.0) world.Frame(kStep);
    // The level may change between one and five steps after 0.2 s, which leaves room for the
    // frames around the delay. The loop above gives up after one second, so a level-up that never
    // comes fails here instead of hanging.
    EXPECT_NEAR(world.time(), 0.2 + 3 * kStep, 2 * kStep);
    EXPECT_EQ(stats.playerLevel, 1);
    EXPECT_EQ(stats.playerExp, 0);
    EXPECT_EQ(PlayerObjectLevel(), 1);
    // The swap puts a new object in place and only deactivates the old one, so first can still be
    // read below.
    PlayerManager& second = *Player();
    EXPECT_EQ(second.transform().position(), (engine::Vec2{1.f, 2.f}));
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(first.isLevelUp) << "the swapped-out object keeps its lock";
    EXPECT_FALSE(second.isLevelUp);
    EXPECT_TRUE(Played("levelup") && Played("Roar"));
    EXPECT_FALSE(Played("sfx_MaxLevel"));
    ASSERT_EQ(haptic.size(), 1u);
    ASSERT_EQ(Count("Fx_levelup"), 1);
    EXPECT_EQ(world.Find("Fx_levelup")->transform().position(), (engine::Vec2{1.f, 2.5f}));
    EXPECT_EQ(stage->requiredExp, RequiredExp(0)) << "the stage waits for the choice";

    EXPECT_FALSE(gameManager->isLevelUp) << "the popup flag comes on the next frame";
    world.Frame(kStep);
    EXPECT_TRUE(gameManager->isLevelUp);
}

TEST_F(PlayerRun, TheNormalModesTopLevelComesWithoutPopupAndMovesTheStage) {
    gameManager->Mode = 2;
    SpawnPlayer(12);
    // One point short of the requirement, so the meal of 1 reaches it exactly: equality is enough
    // to level up.
    stats.playerExp = RequiredExp(12) - 1;
    Touch(12, 1);
    Advance(0.3);
    EXPECT_EQ(stats.playerLevel, 13);
    EXPECT_EQ(PlayerObjectLevel(), 13);
    EXPECT_EQ(stage->currentStage, 13);
    EXPECT_EQ(stage->requiredExp, RequiredExp(13));
    EXPECT_FALSE(gameManager->isLevelUp);
    EXPECT_TRUE(Played("sfx_MaxLevel") && Played("levelup") && Played("Roar"));
    EXPECT_EQ(Count("Fx_levelup"), 0);
    // The log shows the level plus one, so level 13 reads 14.
    EXPECT_TRUE(Logged("Level Up :14"));
}

// Going from 18 to 19 in mode 3 leaves the old object without a successor, yet the stats count
// level 19 and the level-up flag is raised.
TEST_F(PlayerRun, CompletingTheHardModesTopLevelLeavesNoPlayerObject) {
    gameManager->Mode = 3;
    SpawnPlayer(18);
    stats.playerExp = RequiredExp(18) - 1;
    Touch(18, 1);
    Advance(0.3);
    EXPECT_EQ(stats.playerLevel, 19);
    EXPECT_EQ(Player(), nullptr) << "level 19 has no object";
    EXPECT_TRUE(gameManager->isLevelUp);
    int maxLevelCues = 0;
    for (const auto& s : sounds) maxLevelCues += s == "sfx_MaxLevel" ? 1 : 0;
    EXPECT_EQ(maxLevelCues, 2);
}

struct Choice {
    const char* name;
    int mode;
    int level;  // just reached by a level-up
    bool taken;
    int expected;
    bool capped;
};

class Choices : public PlayerRun, public ::testing::WithParamInterface<Choice> {};

// Taking the breakthrough adds three levels up to the mode's cap: 8 becomes 11 in mode 1, while 12
// + 3 = 15 stops at 13 in mode 2 and 17 + 3 = 20 stops at 18 in mode 3. Declining adds nothing,
// but a level past the cap is still pulled back, as 14 to 13.
TEST_P(Choices, AddLevelsWithinTheModesCapAndAdvanceTheStage) {
    const Choice& c = GetParam();
    gameManager->Mode = c.mode;
    PlayerManager& before = SpawnPlayer(c.level);
    before.isLevelUp = true;
    gameManager->isLevelUp = true;
    (c.taken ? popup->isBreakthrough : popup->isNotBreakthrough) = true;
    world.Frame(kStep);
    EXPECT_EQ(stats.playerLevel, c.expected);
    EXPECT_EQ(stage->currentStage, c.expected);
    // Declining can lower the number but not the object: in DeclinedPastTop the level falls to 13
    // while the object of level 14 stays.
    EXPECT_EQ(PlayerObjectLevel(), c.taken ? c.expected : c.level);
    EXPECT_EQ(Player() == &before, !c.taken) << "only a breakthrough swaps";
    EXPECT_FALSE(before.isLevelUp);
    EXPECT_FALSE(gameManager->isLevelUp);
    // Both answers are used up within the frame; one left standing could be applied again on the
    // next.
    EXPECT_FALSE(popup->isBreakthrough || popup->isNotBreakthrough);
    EXPECT_EQ(Played("sfx_MaxLevel"), c.capped);
    EXPECT_TRUE(Logged("Level Up :" + std::to_string(c.expected + 1)));
}

INSTANTIATE_TEST_SUITE_P(PlayerManager, Choices,
                         ::testing::Values(Choice{"NormalCapped", 2, 12, true, 13, true},
                                           Choice{"OpeningUncapped", 1, 8, true, 11, false},
                                           Choice{"HardCapped", 3, 17, true, 18, true},
                                           Choice{"HardBelowCap", 3, 10, true, 13, false},
                                           Choice{"Declined", 1, 5, false, 5, false},
                                           Choice{"DeclinedPastTop", 2, 14, false, 13, true}),
                         ByName{});

}  // namespace
}  // namespace player::test
