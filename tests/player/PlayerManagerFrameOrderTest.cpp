// The order of the player's per-frame steps, and the facing probe against side
// walls.
#include <string>

#include "engine/Layers.h"
#include "player/PlayerManagerFixture.h"
#include "engine/CaseName.h"

namespace player::test {
namespace {

using engine::test::PrintTo;  // cases print as their names

// Both requests are raised in the same frame. The level staying at 2 and the flag staying set show
// that the breakthrough step was never reached.
TEST_F(PlayerRun, LeavingForTheMenuComesBeforeTheBreakthrough) {
    SpawnPlayer(2);
    gameManager->isBackToMenu = true;
    popup->isBreakthrough = true;
    world.Frame(kStep);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(stats.playerLevel, 2);
    EXPECT_TRUE(popup->isBreakthrough) << "left for the next player object";
}

// Taking the breakthrough lifts level 2 to 5 and must clear both flags, or the declined one would
// be handled in a later frame.
TEST_F(PlayerRun, ATakenBreakthroughComesBeforeADeclinedOne) {
    SpawnPlayer(2);
    popup->isBreakthrough = true;
    popup->isNotBreakthrough = true;
    world.Frame(kStep);
    EXPECT_EQ(stats.playerLevel, 5);
    EXPECT_EQ(stage->currentStage, 5);
    EXPECT_FALSE(popup->isBreakthrough || popup->isNotBreakthrough);
    EXPECT_EQ(PlayerObjectLevel(), 5);
}

TEST_F(PlayerRun, GameOverComesBeforeTheGiantStart) {
    SpawnPlayer(2);
    gameManager->isGameOver = true;
    gameManager->StackExpActive();
    world.Frame(kStep);
    EXPECT_EQ(Player(), nullptr);
    // The count goes to 2 when a giant starts, so 1 means the offer was made but not acted on.
    EXPECT_EQ(gameManager->stackExpCount, 1);
    EXPECT_EQ(stats.playerLevel, 2);
}

// One frame may swap the object only once. The breakthrough takes level 1 to 4 and the old object
// stops there, leaving the count at 1. The new object then starts the giant: 4 + 10 = 14, capped
// at 13, with 4 saved for the restore.
TEST_F(PlayerRun, ASwappedOutObjectLeavesTheRestOfTheFrameToTheNewOne) {
    SpawnPlayer(1);
    popup->isBreakthrough = true;
    gameManager->StackExpActive();
    world.Frame(kStep);
    EXPECT_EQ(stats.playerLevel, 4) << "the breakthrough swapped first";
    EXPECT_EQ(gameManager->stackExpCount, 1);
    world.Frame(kStep);
    world.Frame(kStep);
    EXPECT_EQ(stats.playerLevel, 13) << "the new object became the giant";
    EXPECT_EQ(stats.currentPlayerLevel, 4);
    EXPECT_EQ(PlayerObjectLevel(),
              13);  // checks that a single player object is on stage
}

TEST_F(PlayerRun, TouchDragIsOffWhileAPopupShows) {
    auto& drag = *SpawnPlayer(0).gameObject().GetComponent<platform::TouchDrag>();
    EXPECT_TRUE(drag.touchInput());
    popup->isPopupShow = true;
    world.Frame(kStep);
    EXPECT_FALSE(drag.touchInput());
    popup->isPopupShow = false;
    world.Frame(kStep);
    EXPECT_TRUE(drag.touchInput()) << "back on the first frame after the popup";
}

TEST_F(PlayerRun, ALevelUpThatFallsDueAfterTheGiantTookOverIsDropped) {
    PlayerManager& before = SpawnPlayer(2);
    // Level 2 needs 12 EXP, so this leaves 11 and the next meal of 1 fills the bar. The level-up
    // is then flagged but not yet carried out.
    stats.playerExp = RequiredExp(2) - 1;
    Touch(2, 1);
    ASSERT_TRUE(before.isLevelUp);
    gameManager->StackExpActive();  // the giant starts before the level-up is due
    Advance(0.3);
    // 2 + 10 = 12. A late level-up would have changed this level or put a second player on stage,
    // which Player() reports as a failure.
    EXPECT_EQ(PlayerObjectLevel(), 12);  // and no second player object
    EXPECT_EQ(stats.playerLevel, 12);
    EXPECT_FALSE(before.isLevelUp) << "it can eat again once it is back";
}

// Pooled objects outlive the scene, so a returning player must drop its old state and look up the
// new run's objects.
TEST_F(PlayerRun, APooledPlayerComingBackInANewSceneServesThatScene) {
    PlayerManager& player = SpawnPlayer(0);
    player.isLevelUp = true;  // left in the middle of a level-up, untouchable
    player.boxCollider->SetEnabled(false);
    world.pool().Return(player.gameObject());
    world.Destroy(*world.Find("Run"));
    // Lets the old run go before a new one is built. The fixture's pointers into it are stale
    // until BuildRun sets them again.
    world.Frame(kStep);
    BuildRun();  // the scene is built again; pooled objects outlived the old one
    gameManager->isDoubleExp = true;
    // Comparing addresses proves that the pool handed back the same object, not a fresh one that
    // would pass anyway.
    EXPECT_EQ(&SpawnPlayer(0), &player);
    EXPECT_FALSE(player.isLevelUp);
    EXPECT_TRUE(player.boxCollider->enabled());
    // Two EXP doubled make 4, well below the 10 that level 0 needs, so no level-up disturbs the
    // count.
    Touch(0, 2);
    EXPECT_EQ(stats.playerExp, 4) << "it reads the new run controller";
}

struct Facing {
    const char* name;
    // Places both the player and the wall, so with a wall present the player stands inside it.
    float x;
    bool wallHere;
    bool flippedBefore;
    bool flippedAfter;
};

class Facings : public PlayerRun, public ::testing::WithParamInterface<Facing> {};

TEST_P(Facings, MirrorTheDinosaurInsideASideWallToFaceTheMiddle) {
    const Facing& f = GetParam();
    if (f.wallHere) {
        engine::GameObject& wall = world.CreateObject("FlipWall", nullptr, false);
        wall.layer = engine::layers::kFlipWall;
        wall.AddComponent<engine::BoxCollider2D>().size = {2.f, 20.f};
        wall.transform().SetPosition({f.x, 0.f});
        wall.SetActive(true);
    }
    SpawnPlayer(0, {f.x, 0.f});
    auto* dino = Player()->gameObject().FindChild("Dino")->GetComponent<engine::SpriteRenderer>();
    // Set after SpawnPlayer, whose own frame may already have turned the sprite. The next frame is
    // the one under test.
    dino->flipX = f.flippedBefore;
    world.Frame(kStep);
    EXPECT_EQ(dino->flipX, f.flippedAfter);
}

// Inside a wall the side decides: x 5 sets the flip and x -5 clears it. Without a wall the flip
// stays as it was, whatever the side.
INSTANTIATE_TEST_SUITE_P(PlayerManager, Facings,
                         ::testing::Values(Facing{"RightWall", 5.f, true, false, true},
                                           Facing{"LeftWall", -5.f, true, true, false},
                                           Facing{"NoWall", 5.f, false, false, false},
                                           Facing{"NoWallKeeps", -5.f, false, true, true}),
                         ByName{});

}  // namespace
}  // namespace player::test
