// An enemy's drift and facing, what contacts and the run's flags do to it and to the
// waiting instances of its kind, and the EXP light ball.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/GetPlayerStats.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "core/UpdateExp.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/device/Haptics.h"
#include "platform/files/Preferences.h"
#include "platform/files/TestFolder.h"
#include "world/EnemyController.h"
#include "world/EnemyMovement.h"
#include "world/Fx_lightball.h"
#include "engine/CaseName.h"

namespace world {
namespace {

using engine::test::PrintTo;  // cases print as their names

constexpr float kStep = 0.02f;        // one physics step per frame
constexpr float kDrawnScale = -0.5f;  // the picture's own x scale on the template

// Builds six enemy kinds as pool templates and puts the run's flag holders in their static
// Instance pointers. Tests spawn through the pool, set a flag or bring a trigger into contact,
// step frames and look at what is left.
class EnemyRun : public ::testing::Test {
  protected:
    EnemyRun() {
        engine::log::SetQuiet(true);
        // Counts every haptic whatever its preset, so pulses shows how many there were and not
        // which kind.
        haptics.SetListener([this](platform::HapticPreset) { ++pulses; });
        // Empty templates under the names of the two effects, so that the objects made from them
        // can be counted with Named().
        for (const char* name : {"FX_die", "Fx_Bomb"}) world.resources().Register({name, {}});
        // All kinds are added before any template is made, because MakeTemplate keeps a reference
        // to its kind and a growing vector would invalidate it.
        for (int level = 0; level < 6; ++level) kinds.push_back({1, level, 1.f});
        for (const core::EnemyStatsSO& k : kinds) templates.push_back(MakeTemplate(k));
        engine::GameObject& run = world.CreateObject("Run", nullptr, false);
        game = &run.AddComponent<core::GameManager>();
        app::TuneRunController(*game, app::test::ShippedData());
        popups = &run.AddComponent<core::PopupState>();
        // Set by hand because the object that holds both components stays inactive.
        core::GameManager::Instance = game;
        core::PopupState::Instance = popups;
        world.Frame(kStep);  // a frame has a duration before anything spawns
    }
    // Clears the statics before the world and its components go, so nothing of this test is left
    // for the next one. UpdateExp is set only by LightBall but is cleared here for all.
    ~EnemyRun() override {
        core::GameManager::Instance = nullptr;
        core::PopupState::Instance = nullptr;
        core::UpdateExp::Instance = nullptr;
    }

    engine::Prefab MakeTemplate(const core::EnemyStatsSO& kind) {
        engine::Prefab p{"Enemy_" + std::to_string(kind.Level), {}};
        const std::size_t i = static_cast<std::size_t>(kind.Level);
        // Captures the index and not the template's address: templates is still growing while
        // these are made and may move its elements. &templates[i] is taken when an enemy is built,
        // by which time the vector is complete. This needs each kind's Level to equal its place in
        // the vector.
        p.build = [this, i, &kind](engine::GameObject& o) {
            o.tag = "Enemy";
            o.AddComponent<engine::Rigidbody2D>();
            o.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
            o.AddComponent<core::GetEnemyStats>(&kind);
            o.AddComponent<EnemyController>().kind = &templates[i];
            engine::GameObject& dino = world.CreateObject("Dino", &o);
            // kDrawnScale is negative, so the picture starts at (-0.5, 0.5): mirrored in x and
            // upright in y.
            dino.transform().localScale = {kDrawnScale, -kDrawnScale};
            dino.AddComponent<engine::SpriteRenderer>();
            o.AddComponent<EnemyMovement>();
        };
        return p;
    }

    // Goes through the pool, so it may hand back a waiting instance of that level instead of
    // making one. Tests that need two separate enemies must spawn both before returning either.
    engine::GameObject& Spawn(int level, engine::Vec2 at) {
        return world.pool().Spawn(templates[static_cast<std::size_t>(level)], at);
    }

    /// A trigger of that tag over `at`, for one frame.
    void Touch(engine::Vec2 at, const char* tag, int playerLevel = 0) {
        // All touchers point at this one stats object, so the level has to be set before the frame
        // that makes contact.
        player.playerLevel = playerLevel;
        engine::GameObject& o = world.CreateObject("Toucher", nullptr, false);
        o.tag = tag;
        o.AddComponent<engine::BoxCollider2D>();
        o.AddComponent<core::GetPlayerStats>(&player);
        o.transform().SetPosition(at);
        // Activated only when tag, collider and place are set, so the contact is seen with its
        // final values.
        o.SetActive(true);
        world.Frame(kStep);
        world.Destroy(o);
    }

    [[nodiscard]] std::vector<engine::GameObject*> Named(std::string_view name) const {
        std::vector<engine::GameObject*> found;
        for (const auto& o : world.objects())
            if (o->name() == name && !o->destroyed()) found.push_back(o.get());
        return found;
    }
    /// Destroyed (by id: a later object may take a destroyed one's address).
    [[nodiscard]] bool Gone(std::uint64_t id) const {
        // An id that is no longer found and an object marked destroyed but still listed both count
        // as gone.
        const engine::GameObject* o = world.FindById(id);
        return o == nullptr || o->destroyed();
    }
    // Needs the "Dino" child that the template builds; the lookup result is used without a null
    // check.
    [[nodiscard]] static float SpriteX(const engine::GameObject& enemy) {
        return enemy.FindChild("Dino")->transform().localScale.x;
    }

    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::Haptics haptics{prefs, false};
    int pulses = 0;
    // Shared by pointer with the touchers, so it is declared before the world that holds them.
    core::PlayerStatsSO player;
    std::vector<core::EnemyStatsSO> kinds;
    std::vector<engine::Prefab> templates;
    engine::World world;  // last: its objects go before the templates they name
    core::GameManager* game = nullptr;
    core::PopupState* popups = nullptr;
};

// --- movement -------------------------------------------------------------------------

struct SideCase {
    const char* name;
    float x;
    float step;     // x change per physics step
    float spriteX;  // the picture's x scale
};

class EnemySide : public EnemyRun, public ::testing::WithParamInterface<SideCase> {};

TEST_P(EnemySide, DriftsAcrossFacingItsWayAndKeepsItFromThePool) {
    const SideCase& c = GetParam();
    engine::GameObject& e = Spawn(0, {c.x, 1.f});
    // Kept so that later checks can ask for the enemy without touching an object that may have
    // been destroyed.
    const std::uint64_t eId = e.id();
    world.Frame(kStep);
    EXPECT_NEAR(e.transform().position().x - c.x, c.step, 1e-5f);
    EXPECT_FLOAT_EQ(e.transform().position().y, 1.f);
    EXPECT_FLOAT_EQ(SpriteX(e), c.spriteX);
    // Game over pools it; handed out again on the other side it keeps its first way.
    game->isGameOver = true;
    world.Frame(kStep);
    // Game over only puts the enemy to sleep in the pool. Both checks are asserts because the rest
    // of the test reuses this very instance.
    ASSERT_FALSE(e.activeSelf());
    ASSERT_FALSE(Gone(eId));
    game->isGameOver = false;
    engine::GameObject& again = Spawn(0, {-c.x, 1.f});
    // Confirms that the pool gave back the same object; a new one would choose its way from the
    // new side and prove nothing.
    ASSERT_EQ(&again, &e);
    world.Frame(kStep);
    // It now starts at -c.x, so adding c.x gives the distance moved. The Left case first goes from
    // -4 to -3.98, then from 4 to 4.02, still heading right although that now leads away from the
    // middle.
    EXPECT_NEAR(e.transform().position().x + c.x, c.step, 1e-5f);
    EXPECT_FLOAT_EQ(SpriteX(e), c.spriteX);
}

// Speed factor 1 and a frame of 0.02 s: 0.02 units a physics step.
INSTANTIATE_TEST_SUITE_P(Table, EnemySide,
                         ::testing::Values(SideCase{"Middle", 0.f, kStep, -kDrawnScale},
                                           SideCase{"JustRight", 0.01f, -kStep, kDrawnScale},
                                           SideCase{"Left", -4.f, kStep, -kDrawnScale},
                                           SideCase{"Right", 4.f, -kStep, kDrawnScale}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EnemyRun, StandsStillWhileAPopupIsUpOrTheRunIsFinished) {
    engine::GameObject& e = Spawn(0, {-3.f, 0.f});
    // Takes the flags one at a time, so each is shown to stop the enemy without the other.
    for (bool* flag : {&popups->isPopupShow, &game->isFinishGame}) {
        *flag = true;
        const float x = e.transform().position().x;
        world.Frame(kStep);
        EXPECT_FLOAT_EQ(e.transform().position().x, x);
        *flag = false;
    }
    // With both flags cleared it moves again, so the stop was a pause and not a lasting change.
    const float x = e.transform().position().x;
    world.Frame(kStep);
    EXPECT_GT(e.transform().position().x, x);
}

TEST_F(EnemyRun, FirstMadeWhileFrozenItNeverMoves) {
    world.SetTimeScale(0.f);
    // Gives the world a last frame of zero length before the enemy is made. The enemy's step is
    // settled from the frame length at that moment, so it comes out as zero.
    world.Frame(kStep);
    engine::GameObject& e = Spawn(0, {-3.f, 0.f});
    world.SetTimeScale(1.f);
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(e.transform().position().x, -3.f);
    world.pool().Return(e);
    // Coming back from the pool does not work out the step again, so the same instance stands
    // still in its second life too, although time is now running.
    ASSERT_EQ(&Spawn(0, {-3.f, 0.f}), &e);
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(e.transform().position().x, -3.f);
}

// --- contact --------------------------------------------------------------------------

struct ContactCase {
    const char* name;
    int playerLevel;
    int enemyLevel;
    bool deadScene;
    bool stays;       // still active after the contact
    // True when the whole kind is cleared. An enemy can also leave the scene with this false, by
    // going back to the pool.
    bool destroyed;   // gone with the waiting instances of its kind
    int bites;        // FX_die made
    float biteScale;  // their scale
    int pulses;       // light-impact haptics
};

class EnemyContact : public EnemyRun, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(EnemyContact, WithThePlayer) {
    const ContactCase& c = GetParam();
    // Set before anything spawns, so the enemy lives its whole life with the flag as given.
    game->isDeadScene = c.deadScene;
    engine::GameObject& waiting = Spawn(c.enemyLevel, {-3.f, -3.f});
    const std::uint64_t waitingId = waiting.id();
    engine::GameObject& e = Spawn(c.enemyLevel, {0.f, 0.f});
    const std::uint64_t eId = e.id();
    // Returned only after the second spawn; returned earlier, it would have been handed out again
    // as e and there would be no waiting instance to check.
    world.pool().Return(waiting);
    world.Frame(kStep);
    Touch(e.transform().position(), "Player", c.playerLevel);
    world.Frame(kStep);
    // Gone() comes first so that e is not read once it has been destroyed.
    EXPECT_EQ(!Gone(eId) && e.activeSelf(), c.stays);
    EXPECT_EQ(Gone(eId), c.destroyed);
    EXPECT_EQ(Gone(waitingId), c.destroyed);
    const auto bites = Named("FX_die");
    ASSERT_EQ(static_cast<int>(bites.size()), c.bites);
    for (const engine::GameObject* b : bites) {
        EXPECT_FLOAT_EQ(b->transform().localScale.x, c.biteScale);
        // The tolerance covers the few steps of 0.02 that the enemy drifts before and during the
        // contact.
        EXPECT_NEAR(b->transform().position().x, 0.f, 0.1f) << "at the enemy";
    }
    EXPECT_EQ(pulses, c.pulses);
}

// An enemy of the player's level or below is eaten, with a pulse; a higher one bites and lives.
// The effect's size goes with the enemy's level and not the player's: player 5 eating enemy 2
// gives 1, while enemy 4 gives 1.75. In the death scene an enemy that could be eaten is only
// pooled, without bite or pulse.
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyContact,
    ::testing::Values(ContactCase{"EatsLevel3", 3, 3, false, false, true, 1, 1.f, 1},
                      ContactCase{"EatsLevel4", 4, 4, false, false, true, 1, 1.75f, 1},
                      ContactCase{"EatsSmaller", 5, 2, false, false, true, 1, 1.f, 1},
                      ContactCase{"BittenByBigger", 2, 3, false, true, false, 1, 1.f, 0},
                      ContactCase{"DeathScene", 5, 4, true, false, false, 0, 1.f, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EnemyRun, ABitingEnemyKeepsMoving) {
    engine::GameObject& e = Spawn(3, {0.f, 0.f});
    world.Frame(kStep);
    // Player 2 against enemy 3, so the enemy survives the contact.
    Touch(e.transform().position(), "Player", 2);
    const float x = e.transform().position().x;
    world.Frame(kStep);
    // An enemy made at x = 0 drifts right, so a larger x means it is still on its way.
    EXPECT_GT(e.transform().position().x, x);
}

TEST_F(EnemyRun, WallsRemoveItsKindAndOtherTagsAreIgnored) {
    engine::GameObject& waiting = Spawn(1, {-3.f, -3.f});
    const std::uint64_t waitingId = waiting.id();
    engine::GameObject& e = Spawn(1, {0.f, 0.f});
    const std::uint64_t eId = e.id();
    world.pool().Return(waiting);
    world.Frame(kStep);
    // Shows that the tag decides: the same trigger shape in the same place does nothing here and
    // removes the enemy as "Wall" below.
    Touch(e.transform().position(), "Untagged");
    EXPECT_TRUE(e.activeSelf());
    Touch(e.transform().position(), "Wall");
    world.Frame(kStep);
    EXPECT_TRUE(Gone(eId));
    EXPECT_TRUE(Gone(waitingId));
    // A wall removes the enemy without the bite effect that a meeting with the player makes.
    EXPECT_TRUE(Named("FX_die").empty());
}

// --- run flags ------------------------------------------------------------------------

TEST_F(EnemyRun, LeavingTheRunRemovesItsKind) {
    // Spawns a fresh pair for each flag, because the first round destroys its own.
    for (bool* flag : {&game->isBackToMenu, &popups->isReplay}) {
        engine::GameObject& waiting = Spawn(2, {-3.f, -3.f});
        const std::uint64_t waitingId = waiting.id();
        engine::GameObject& e = Spawn(2, {0.f, 0.f});
        const std::uint64_t eId = e.id();
        world.pool().Return(waiting);
        *flag = true;
        world.Frame(kStep);
        world.Frame(kStep);
        EXPECT_TRUE(Gone(eId));
        EXPECT_TRUE(Gone(waitingId));
        *flag = false;
    }
}

TEST_F(EnemyRun, ABombBlastsEveryFrameAndClearsTheWaitingOfLiveKinds) {
    engine::GameObject& waiting = Spawn(2, {-3.f, -3.f});
    const std::uint64_t waitingId = waiting.id();
    engine::GameObject& idleKind = Spawn(4, {-3.f, -3.f});
    const std::uint64_t idleKindId = idleKind.id();
    // Level 4 now has a waiting instance but no active one, which sets it apart from level 2 in
    // the last check.
    world.pool().Return(idleKind);
    engine::GameObject& e = Spawn(2, {1.f, 2.f});
    world.pool().Return(waiting);
    game->isUsingBomb = true;
    for (int i = 0; i < 3; ++i) world.Frame(kStep);
    // One active enemy over three frames makes three blasts; the two pooled enemies add none.
    EXPECT_EQ(Named("Fx_Bomb").size(), 3u);
    EXPECT_TRUE(e.activeSelf());
    // The active enemy outlives the bomb here, while the waiting one of its kind is destroyed.
    EXPECT_TRUE(Gone(waitingId));
    EXPECT_FALSE(Gone(idleKindId)) << "no active enemy of that kind";
}

// --- light ball -----------------------------------------------------------------------

class LightBall : public EnemyRun {
  protected:
    // Provides the anchor that the ball flies to, at (3, 5). The base destructor clears the
    // Instance pointer again.
    LightBall() {
        engine::GameObject& bar = world.CreateObject("ExpBar", nullptr, false);
        core::UpdateExp::Instance = &bar.AddComponent<core::UpdateExp>();
        core::UpdateExp::Instance->pos = {3.f, 5.f};
    }
    engine::GameObject& Ball(engine::Vec2 at) {
        engine::GameObject& o = world.CreateObject("Fx_lightball", nullptr, false);
        o.transform().SetPosition(at);
        o.AddComponent<Fx_lightball>();
        // Activated after it has been placed, so its flight starts from `at`.
        o.SetActive(true);
        return o;
    }
};

TEST_F(LightBall, FliesToTheAnchorAndGoesAtItsHeight) {
    engine::GameObject& ball = Ball({0.f, 0.f});
    const std::uint64_t ballId = ball.id();
    world.Frame(kStep);  // its first update
    float lastY = 0.f;
    int frames = 0;
    // The limit of 600 frames, 12 s, ends the test if the ball does not arrive. The ball is read
    // only while Gone() is false.
    while (!Gone(ballId) && frames < 600) {
        const engine::Vec2 p = ball.transform().position();
        EXPECT_GE(p.y, lastY);
        // On the line from (0, 0) to (3, 5) both shares stay equal: halfway, at (1.5, 2.5), each
        // is 0.5.
        EXPECT_NEAR(p.x / 3.f, p.y / 5.f, 1e-3f) << "straight at the anchor";
        lastY = p.y;
        world.Frame(kStep);
        ++frames;
    }
    EXPECT_TRUE(Gone(ballId));
    // More than 5 frames shows a flight and not a jump; fewer than 120 keeps it under 2.4 s.
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 120);
}

TEST_F(LightBall, GoesAtOnceLevelWithTheAnchorOrWhenInterrupted) {
    engine::GameObject& level = Ball({-2.f, 5.f});  // 5 units off, but at its height
    const std::uint64_t levelId = level.id();
    world.Frame(kStep);
    world.Frame(kStep);
    // The ball goes by height alone: it is already at y = 5, so the remaining distance in x does
    // not keep it alive.
    EXPECT_TRUE(Gone(levelId));
    for (bool* flag : {&popups->isPopupShow, &game->isLevelUp}) {
        engine::GameObject& ball = Ball({0.f, 0.f});
        const std::uint64_t ballId = ball.id();
        world.Frame(kStep);
        // Shows that the ball lives without the flag, so its end one frame later is due to the
        // flag.
        ASSERT_FALSE(Gone(ballId));
        *flag = true;
        world.Frame(kStep);
        EXPECT_TRUE(Gone(ballId));
        *flag = false;
    }
}

}  // namespace
}  // namespace world
