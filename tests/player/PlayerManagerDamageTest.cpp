// Damage by level gap, the protections after a hit and after a revive, death,
// and the player object's removal when the run is left or over.
#include <algorithm>
#include <string>

#include "player/PlayerManagerFixture.h"
#include "engine/CaseName.h"

namespace player::test {
namespace {

using engine::test::PrintTo;  // cases print as their names

// One contact with an enemy and the state it leaves. A gap above zero hurts; zero or less means
// the enemy is eaten.
struct Hit {
    const char* name;
    int health;
    int gap;  // enemy level − player level
    int healthAfter;
    bool dead;
};

class Hits : public PlayerRun, public ::testing::WithParamInterface<Hit> {};

TEST_P(Hits, CostHealthByTheLevelGap) {
    const Hit& h = GetParam();
    // High enough that a gap of -1 still gives a valid enemy level, 5; the widest gap, 7, gives
    // 13.
    constexpr int kLevel = 6;
    PlayerManager& player = SpawnPlayer(kLevel);
    stats.health = h.health;
    Touch(kLevel + h.gap);
    EXPECT_EQ(stats.health, h.healthAfter);
    EXPECT_EQ(gameManager->isDeadScene, h.dead);
    const bool hurt = h.gap > 0;
    EXPECT_EQ(player.isGetDamage, hurt);
    EXPECT_EQ(Count("Fx_lightball"), hurt ? 0 : 1) << "a hurting contact sends no light ball";
    EXPECT_EQ(Played("Bite_sfx"), hurt);
    // The medium impact marks death alone, so a hit that is survived must not end with it.
    const bool medium = !haptic.empty() && haptic.back() == platform::HapticPreset::MediumImpact;
    EXPECT_EQ(medium, h.dead);
    // The checks below need a player that is still on stage, so a deadly hit ends here.
    if (h.dead) {
        EXPECT_EQ(Player(), nullptr) << "gone at the end of the contact's frame";
        return;
    }
    EXPECT_EQ(player.boxCollider->enabled(), !hurt);
    if (hurt) {
        EXPECT_FLOAT_EQ(DinoAlpha(player), 0.f) << "the flicker starts at once";
        // The shake moves the parts only in a later frame, unlike the flicker, which shows in the
        // contact's own frame.
        world.Frame(kStep);
        EXPECT_NE(Part(player, "Dino").transform().localPosition, engine::Vec2{}) << "shaking";
        EXPECT_NE(Part(player, "HealthBar").transform().localPosition, engine::Vec2{});
    }
    const app::DamageData& protect = app::test::ShippedData().damage;
    // The collider and the damage flag run on separate timers, so wait for the longer one before
    // checking both.
    Advance(std::max(protect.hitProtectSeconds, protect.damageFlagSeconds));
    EXPECT_TRUE(player.boxCollider->enabled());
    EXPECT_FALSE(player.isGetDamage);
    EXPECT_FLOAT_EQ(DinoAlpha(player), 1.f) << "five flickers end visible";
}

// A gap of 1 or 2 costs that many points, so 3 health becomes 2 or 1. A gap of 3 or more takes
// full health to 0, and 7 also ends at 0 rather than at -4.
INSTANTIATE_TEST_SUITE_P(
    PlayerManager, Hits,
    ::testing::Values(Hit{"OneAbove", 3, 1, 2, false}, Hit{"TwoAbove", 3, 2, 1, false},
                      Hit{"LastPoint", 1, 1, 0, true}, Hit{"TwoOnTwo", 2, 2, 0, true},
                      Hit{"ThreeAbove", 3, 3, 0, true}, Hit{"FarAbove", 3, 7, 0, true},
                      Hit{"SameLevel", 3, 0, 3, false}, Hit{"Below", 3, -1, 3, false}),
    ByName{});

TEST_F(PlayerRun, AReviveProtectsTheActivePlayerForItsTime) {
    PlayerManager& waiting = SpawnPlayer(1);
    world.pool().Return(waiting.gameObject());
    // The revive raises its notification in the frame the object is made.
    stats.playerLevel = 2;
    // Spawned straight from the pool because SpawnPlayer would run a frame, and the event has to
    // arrive before the new object's first one.
    auto& player = *world.pool().Spawn(templates[2], {}).GetComponent<PlayerManager>();
    core::PopupState::OnAfterRevive.Raise();
    EXPECT_TRUE(waiting.boxCollider->enabled()) << "only the active player reacts";
    EXPECT_FALSE(player.boxCollider->enabled());
    EXPECT_FLOAT_EQ(DinoAlpha(player), 0.f) << "it flickers meanwhile";
    // Level 3 against level 2 would cost one point, so unchanged health proves the protection.
    Touch(3);
    EXPECT_EQ(stats.health, 3);
    // Touch already used one 0.02 s step, so this ends roughly 0.08 s before the protection does,
    // and the next 0.1 s carries it past the end.
    Advance(app::test::ShippedData().damage.reviveProtectSeconds - 0.1);
    EXPECT_FALSE(player.boxCollider->enabled());
    Advance(0.1);
    EXPECT_TRUE(player.boxCollider->enabled());
    Touch(3);
    EXPECT_EQ(stats.health, 2);
}

TEST_F(PlayerRun, TheEndOfABreakthroughChoiceProtectsToo) {
    PlayerManager& player = SpawnPlayer(2);
    core::PopupState::OnAfterLevelUp.Raise();
    EXPECT_FALSE(player.boxCollider->enabled());
    // Only an upper bound: it shows that the protection is over by then, not how long it lasts.
    Advance(2.0);
    EXPECT_TRUE(player.boxCollider->enabled());
}

TEST_F(PlayerRun, LeavingForTheMenuDestroysTheWaitingObjectsOfItsKind) {
    PlayerManager& other = SpawnPlayer(3);
    world.pool().Return(other.gameObject());
    SpawnPlayer(2);
    // The active player occupies the first instance, so the pool must make a second one, which
    // then waits.
    world.pool().Return(world.pool().Spawn(templates[2], {5.f, 0.f}));  // a spare, waiting
    ASSERT_EQ(world.pool().InstanceCount(templates[2]), 2u);
    gameManager->isBackToMenu = true;
    world.Frame(kStep);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(world.pool().InstanceCount(templates[2]), 0u);
    EXPECT_EQ(world.pool().WaitingCount(templates[3]), 1u) << "other kinds are theirs to clear";
}

// Unlike leaving for the menu, game over keeps the object, so it must be found waiting in the
// pool.
TEST_F(PlayerRun, GameOverReturnsThePlayerToThePool) {
    SpawnPlayer(4);
    gameManager->isGameOver = true;
    world.Frame(kStep);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(world.pool().WaitingCount(templates[4]), 1u);
}

}  // namespace
}  // namespace player::test
