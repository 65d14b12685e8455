// The bomb area: while shown it removes every enemy inside it for good, also enemies
// that drift in later, and nothing outside it.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "world/BomBoost.h"
#include "world/EnemyController.h"

namespace world {
namespace {

constexpr float kStep = 1.f / 50.f;
constexpr float kAreaRadius = 3.f;

/// Whether the object still exists (destroyed objects are freed at the end of their frame)
/// and is active.
[[nodiscard]] bool ActiveAlive(const engine::World& w, const engine::GameObject* o) {
    for (const auto& obj : w.objects())
        if (obj.get() == o) return !o->destroyed() && o->activeSelf();
    return false;
}

class BomBoostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        area = &world.CreateObject("BomBoostCollide", nullptr, false);
        area->AddComponent<engine::Rigidbody2D>();
        area->AddComponent<engine::CircleCollider2D>().radius = kAreaRadius;
        area->AddComponent<BomBoost>();
        enemyKind.build = [this](engine::GameObject& o) { BuildEnemy(o, "Enemy", &enemyKind); };
        otherKind.build = [this](engine::GameObject& o) { BuildEnemy(o, "Enemy", &otherKind); };
        // Something else that the area must leave alone, tagged otherwise.
        bystanderKind.build = [this](engine::GameObject& o) {
            BuildEnemy(o, "Player", &bystanderKind);
        };
    }
    static void BuildEnemy(engine::GameObject& o, const char* tag, const engine::Prefab* kind) {
        o.tag = tag;
        o.AddComponent<engine::BoxCollider2D>();
        o.AddComponent<EnemyController>().kind = kind;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }

    engine::World world;
    engine::GameObject* area = nullptr;
    engine::Prefab enemyKind{"Enemy_3", {}};
    engine::Prefab otherKind{"Enemy_5", {}};
    engine::Prefab bystanderKind{"Bystander", {}};
};

TEST_F(BomBoostTest, RemovesTheEnemiesInsideForGoodAndNothingElse) {
    engine::GameObject& inside = world.pool().Spawn(enemyKind, {1.f, 1.f});
    engine::GameObject& insideToo = world.pool().Spawn(otherKind, {-2.f, 0.f});
    engine::GameObject& outside = world.pool().Spawn(enemyKind, {6.f, 0.f});
    engine::GameObject& bystander = world.pool().Spawn(bystanderKind, {0.f, 0.f});
    engine::GameObject& waiting = world.pool().Spawn(otherKind, {9.f, 9.f});
    world.pool().Return(waiting);
    Frames(2);

    area->SetActive(true);
    Frames(1);
    EXPECT_FALSE(ActiveAlive(world, &inside));
    EXPECT_FALSE(ActiveAlive(world, &insideToo));
    EXPECT_EQ(world.pool().WaitingCount(otherKind), 0u)
        << "the waiting instances of a removed kind go too";
    EXPECT_TRUE(ActiveAlive(world, &outside));
    EXPECT_TRUE(ActiveAlive(world, &bystander));

    // An enemy that drifts in while the area shows goes as well.
    outside.transform().SetPosition({2.5f, 0.f});
    Frames(1);
    EXPECT_FALSE(ActiveAlive(world, &outside));
    Frames(1);
    EXPECT_EQ(world.pool().InstanceCount(enemyKind), 0u);
    EXPECT_EQ(world.pool().InstanceCount(otherKind), 0u);
}

TEST_F(BomBoostTest, DoesNothingWhileHidden) {
    area->SetActive(true);
    area->SetActive(false);
    engine::GameObject& enemy = world.pool().Spawn(enemyKind, {0.f, 0.f});
    Frames(3);
    EXPECT_TRUE(enemy.activeSelf());
}

}  // namespace
}  // namespace world
