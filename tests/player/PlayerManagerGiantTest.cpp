// The stacked-EXP giant: its level, its meals, the payout of the bank and the
// restore.
#include <string>

#include "player/PlayerManagerFixture.h"
#include "engine/CaseName.h"

namespace player::test {
namespace {

using engine::test::PrintTo;  // cases print as their names

// The run controller's stacked-EXP timer: its bar and the overrun.
const double kPhaseSeconds = app::test::ShippedData().boosts.giantSeconds +
                             app::test::ShippedData().boosts.giantOverrunSeconds;
// After the timer: the frame in which the player pays out and restores, and one
// more.
constexpr double kSettle = 3 * kStep;

class Giant : public PlayerRun {
  protected:
    /// Takes the stacked-EXP offer and lets the player turn into the giant.
    PlayerManager& BecomeGiant() {
        gameManager->StackExpActive();
        world.Frame(kStep);
        world.Frame(kStep);  // the giant's first frame
        return *Player();
    }
};

struct GiantLevel {
    const char* name;
    int mode;
    int level;
    int giant;
};

class GiantLevels : public Giant, public ::testing::WithParamInterface<GiantLevel> {};

TEST_P(GiantLevels, AreTenLevelsUpWithinTheGiantCap) {
    const GiantLevel& g = GetParam();
    gameManager->Mode = g.mode;
    SpawnPlayer(g.level);
    PlayerManager& giant = BecomeGiant();
    EXPECT_EQ(stats.playerLevel, g.giant);
    EXPECT_EQ(PlayerObjectLevel(), g.giant);
    EXPECT_EQ(stats.currentPlayerLevel, g.level);
    EXPECT_EQ(gameManager->stackExpCount, 2);
    EXPECT_FALSE(giant.isPlaying);
    EXPECT_TRUE(Logged("Current Level" + std::to_string(g.level)));
}

INSTANTIATE_TEST_SUITE_P(PlayerManager, GiantLevels,
                         ::testing::Values(GiantLevel{"OpeningCapped", 1, 5, 13},
                                           GiantLevel{"NormalCapped", 2, 5, 13},
                                           GiantLevel{"Uncapped", 1, 2, 12},
                                           GiantLevel{"HardCapped", 3, 12, 18},
                                           GiantLevel{"HardJustBelowCap", 3, 8, 18}),
                         ByName{});

TEST_F(Giant, AFreshGiantBanksWhatItTouchesOnItsFirstStep) {
    SpawnPlayer(2);
    gameManager->StackExpActive();
    world.Frame(kStep);  // the giant start swaps in a new object
    Touch(3, 7);         // its first physics step comes before the phase machine runs
    EXPECT_EQ(stats.playerExp, 0);
    EXPECT_EQ(stats.playerExpTotal, 0);
    EXPECT_EQ(Player()->stackExpHolder, 7);
}

TEST_F(Giant, AnEmptyPhaseRestoresTheSavedLevelQuietly) {
    PlayerManager& before = SpawnPlayer(4);
    BecomeGiant();
    sounds.clear();
    logLines.clear();
    Advance(kPhaseSeconds + kSettle);
    EXPECT_EQ(gameManager->stackExpCount, 0);
    EXPECT_EQ(stats.playerLevel, 4);
    EXPECT_EQ(Player(), &before) << "the saved level's own object comes back";
    EXPECT_EQ(PlayerManager::Instance.get(), &before) << "and the game follows it again";
    EXPECT_TRUE(before.isPlaying);
    EXPECT_EQ(stage->currentStage, 4);
    EXPECT_FALSE(Played("levelup"));
    EXPECT_EQ(Count("Fx_levelup"), 0);
    EXPECT_FALSE(Logged("Level Up :5"));
}

TEST_F(Giant, TheDinosaurBackFromTheGiantIsUntouchableForAMoment) {
    // It comes back among what the giant was eating, all of it now far bigger.
    for (const int meal : {0, 20}) {
        SpawnPlayer(4);
        PlayerManager& giant = BecomeGiant();
        if (meal) Touch(12, meal);
        Advance(kPhaseSeconds + kSettle);
        PlayerManager* back = Player();
        ASSERT_NE(back, &giant) << meal;
        EXPECT_FALSE(back->boxCollider->enabled()) << meal;
        Advance(app::test::ShippedData().damage.reviveProtectSeconds + 0.1);
        EXPECT_TRUE(back->boxCollider->enabled()) << meal;
        world.pool().Return(back->gameObject());
    }
}

TEST_F(Giant, BanksMealsOfItsSizeTakesNoDamageAndPaysOutLevelByLevel) {
    gameManager->Mode = 3;
    SpawnPlayer(4, {2.f, -1.f});
    stats.playerExp = 5;  // level 4 needs 20, 5 needs 30, 6 needs 40
    PlayerManager& giant = BecomeGiant();
    ASSERT_EQ(stats.playerLevel, 14);
    gameManager->isDoubleExp = true;
    Touch(14, 20);
    gameManager->isDoubleExp = false;
    Touch(10, 20);
    Touch(16, 50);  // too big to eat: no bank, no harm
    EXPECT_EQ(giant.stackExpHolder, 60);
    EXPECT_EQ(stats.health, 3);
    EXPECT_EQ(stats.playerExp, 5);
    EXPECT_EQ(combos, 0);
    EXPECT_EQ(Count("Fx_lightball"), 0);
    int bites = 0;
    for (const auto& s : sounds) bites += s == "Bite_dino" ? 1 : 0;
    EXPECT_EQ(bites, 3);

    Advance(kPhaseSeconds + kSettle);
    EXPECT_EQ(gameManager->stackExpCount, 0);
    EXPECT_EQ(stats.playerLevel, 6);
    EXPECT_EQ(stats.playerExp, 15);
    EXPECT_EQ(stats.playerExpTotal, 15 + 30 + 15);
    EXPECT_EQ(giant.stackExpHolder, -25) << "the giant's object keeps what is left";
    EXPECT_EQ(stage->currentStage, 6);
    EXPECT_EQ(PlayerObjectLevel(), 6);
    EXPECT_EQ(Player()->transform().position(), giant.transform().position());
    EXPECT_EQ(Count("Fx_levelup"), 1);
    EXPECT_TRUE(Played("levelup"));
    EXPECT_TRUE(Logged("60") && Logged("ExpNeed15") && Logged("StackExepHolder After Minus 45"));
    EXPECT_TRUE(Logged("ExpNeed40") && Logged("StackExepHolder After Minus -25"));
    EXPECT_TRUE(Logged("Current Level6"));
}

TEST_F(Giant, PastTheTopLevelThePayoutSettlesWithTheLastPositiveHolder) {
    gameManager->Mode = 2;
    SpawnPlayer(11);  // 11 needs 90, 12 needs 100, 13 needs 110
    PlayerManager& giant = BecomeGiant();
    giant.stackExpHolder = 250;
    Advance(kPhaseSeconds + kSettle);
    // 90 pays level 12, 100 pays 13 where the holder empties; the next pass adds
    // the holder as it was before the capping pass (160).
    EXPECT_EQ(stats.playerLevel, 13);
    EXPECT_EQ(stage->currentStage, 13);
    EXPECT_EQ(stats.playerExp, 160);
    EXPECT_EQ(giant.stackExpHolder, -110);
    EXPECT_FALSE(Played("sfx_MaxLevel")) << "13 is the top itself, not above it";
}

TEST_F(Giant, ASecondOfferExtendsThePhaseWithoutASecondGiantStart) {
    SpawnPlayer(3);
    PlayerManager& giant = BecomeGiant();
    Advance(5.0);
    gameManager->StackExpActive();
    Advance(kPhaseSeconds - 1.0);
    EXPECT_EQ(gameManager->stackExpCount, 2);
    EXPECT_EQ(Player(), &giant);
    EXPECT_EQ(stats.playerLevel, 13);
    Advance(1.0 + kSettle);
    EXPECT_EQ(gameManager->stackExpCount, 0);
    EXPECT_EQ(stats.playerLevel, 3);
}

}  // namespace
}  // namespace player::test
