// The per-level enemy templates are built from the data of the scene build that asks for
// them, also when an earlier build's data is gone.
#include "app/scene/EnemyPrefabs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/data/GameData.h"
#include "core/GetEnemyStats.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"

namespace app {
namespace {

TEST(EnemyPrefabs, ALaterBuildsDataReplacesTheEarlierOnesInTheSameTemplates) {
    const engine::test::LogCapture log;  // no run controller in this world
    const GameData shipped = LoadGameData(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    engine::World world;
    auto first = std::make_unique<GameData>(shipped);
    const std::vector<const engine::Prefab*> made = MakeEnemyPrefabs(world.resources(), *first);
    ASSERT_EQ(made.size(), shipped.enemies.size());
    EXPECT_EQ(made[3]->name, "Enemy_3");
    first.reset();  // that build is over, and its data with it

    GameData second = shipped;
    second.players[3].collider = {0.7f, 0.9f};
    EXPECT_EQ(MakeEnemyPrefabs(world.resources(), second), made) << "same templates";
    engine::GameObject& enemy = world.Instantiate(*made[3], {});
    const auto* box = enemy.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.x, 0.7f);
    EXPECT_FLOAT_EQ(box->size.y, 0.9f);
    EXPECT_EQ(&enemy.GetComponent<core::GetEnemyStats>()->EnemyStats(), &second.enemies[3]);
}

}  // namespace
}  // namespace app
