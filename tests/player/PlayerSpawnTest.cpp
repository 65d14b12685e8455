/*
 * Checks that PlayerSpawn creates the player object for the level in the shared stats, at the
 * spawner's own place. The fixture registers the appear effect and nineteen templates named by
 * level, wires the spawner while its object is inactive and then activates it. The spawn tests set
 * playerLevel, call a spawn method and look the results up in the world by name.
 */
#include "player/PlayerSpawn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace player {
namespace {

using engine::Vec2;

constexpr Vec2 kSpawnAt{1.f, -2.f};

class Spawner : public ::testing::Test {
  protected:
    Spawner() {
        world.resources().Register({"Fx_appear", {}});
        for (int level = 0; level < 19; ++level)
            templates.push_back({"Player_" + std::to_string(level),
                                 [](engine::GameObject& o) { o.tag = "Player"; }});
        engine::GameObject& o = world.CreateObject("PlayerSpawn", nullptr, false);
        o.transform().localPosition = kSpawnAt;
        spawn = &o.AddComponent<PlayerSpawn>();
        spawn->playerStats = &stats;
        // The list holds addresses of elements in templates, so the vector must not grow after
        // this loop. It is declared before world and therefore outlives the objects in it.
        for (const engine::Prefab& t : templates) spawn->spawnList.push_back(&t);
        o.SetActive(true);
    }
    // Destroyed and inactive objects are left out, so the counts cover what is live in the scene.
    [[nodiscard]] std::vector<engine::GameObject*> Named(const std::string& name) const {
        std::vector<engine::GameObject*> found;
        for (const auto& o : world.objects())
            if (o->name() == name && !o->destroyed() && o->activeSelf()) found.push_back(o.get());
        return found;
    }

    std::vector<engine::Prefab> templates;
    core::PlayerStatsSO stats;
    engine::World world;
    PlayerSpawn* spawn = nullptr;
};

TEST_F(Spawner, IsTheLiveSpawner) {
    EXPECT_EQ(PlayerSpawn::Instance, spawn);
    engine::test::LogCapture log;
    engine::GameObject& second = world.CreateObject("Second");
    second.AddComponent<PlayerSpawn>();
    // The first spawner stays registered; the second one just causes a warning.
    EXPECT_EQ(PlayerSpawn::Instance, spawn);
    EXPECT_TRUE(log.Has(engine::log::Level::Warning, "second PlayerSpawn"));
}

TEST_F(Spawner, SpawnsTheLevelAfterAWheelRewardWithTheAppearEffect) {
    stats.playerLevel = 2;
    spawn->SpawnPlayer();
    const auto players = Named("Player_2");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->transform().position(), kSpawnAt);
    EXPECT_FLOAT_EQ(players[0]->transform().rotation(), 0.f);
    const auto effects = Named("Fx_appear");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform().position(), kSpawnAt);
}

TEST_F(Spawner, ALevelWithoutTemplateSpawnsNothing) {
    engine::test::LogCapture log;
    // Templates cover levels 0 to 18, so 19 is the first index past the list.
    stats.playerLevel = 19;
    spawn->SpawnPlayer();
    EXPECT_TRUE(Named("Fx_appear").empty());
    EXPECT_TRUE(log.Has(engine::log::Level::Warning, "no player template for level 19"));
}

TEST_F(Spawner, TheStackSpawnIsTenLevelsUp) {
    stats.playerLevel = 3;
    spawn->StackSpawn();
    EXPECT_EQ(Named("Player_13").size(), 1u);
}

TEST_F(Spawner, ForgetsItselfWhenDestroyed) {
    world.Destroy(spawn->gameObject());
    // The frame lets the destruction take effect before Instance is read.
    world.Frame(0.02f);
    EXPECT_EQ(PlayerSpawn::Instance, nullptr);
}

}  // namespace
}  // namespace player
