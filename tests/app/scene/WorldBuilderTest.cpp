// The enemies' path at every zoom: spawn points outside the view, at several heights, and
// the walls beyond them, so that the biggest enemy a level can meet comes in unseen, does
// not touch the wall behind it, and goes only once it has left the view.
#include "app/scene/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/data/GameData.h"
#include "app/data/ShippedData.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "world/EnemySpawner.h"

namespace app {
namespace {

constexpr float kAspect = engine::kUiReferenceWidth / engine::kUiReferenceHeight;

/// The most levels above the player any band asks for.
int HighestOffset(const world::SpawnTable& table) {
    int highest = 0;
    for (const world::SpawnBand& band : table.bands)
        if (band.levels.reach == world::LevelReach::Above)
            highest = std::max(highest, band.levels.offsetMax - 1);
    return highest;
}

class WorldBuilderTest : public ::testing::Test {
  protected:
    WorldBuilderTest() {
        camera = &world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        refs = BuildWorld(world, data.spawner, data.arena.cameraSizeByLevel, stats);
    }

    /// x of the inner face of the wall on that side (+1 right, -1 left).
    [[nodiscard]] float WallInner(float side) const {
        engine::GameObject* wall =
            world.FindIncludingInactive(side > 0.f ? "EnemyWallRight" : "EnemyWallLeft");
        const float half = wall->GetComponent<engine::BoxCollider2D>()->size.x * 0.5f *
                           wall->transform().lossyScale().x;
        return std::abs(wall->transform().position().x) - half;
    }

    const GameData& data = test::ShippedData();
    core::PlayerStatsSO stats;
    engine::World world;
    engine::Camera* camera = nullptr;
    WorldRefs refs;
};

TEST_F(WorldBuilderTest, EveryLevelsEnemiesComeAndGoUnseen) {
    const int highestOffset = HighestOffset(data.spawner.table);
    ASSERT_GT(highestOffset, 0);
    for (int level = 0; level < core::kLevelCount; ++level) {
        camera->orthographicSize = data.arena.cameraSizeByLevel[static_cast<std::size_t>(level)];
        world.Frame(1.f / 60.f);
        const float halfWidth = camera->orthographicSize * kAspect;
        const int biggest = std::min(level + highestOffset, core::kTopLevel);
        const PlayerLevelData& kind = data.players[static_cast<std::size_t>(biggest)];
        const float halfPicture = kind.height * 0.5f;  // the pictures are square
        const float halfBox = kind.collider.x * 0.5f;
        for (const engine::GameObject* point : refs.spawnPoints) {
            const engine::Vec2 at = point->transform().position();
            const float side = at.x > 0.f ? 1.f : -1.f;
            EXPECT_GT(std::abs(at.x) - halfPicture, halfWidth) << "seen at level " << level;
            EXPECT_LT(std::abs(at.y), camera->orthographicSize) << "off the screen's height";
            EXPECT_GT(WallInner(side) - std::abs(at.x), halfBox) << "on its wall, level " << level;
            // Taken off where its box meets the far wall: its picture is out of sight.
            EXPECT_GT(WallInner(-side) - halfBox - halfPicture, halfWidth)
                << "goes in sight, level " << level;
        }
    }
}

TEST_F(WorldBuilderTest, AZoomOutsSpawnPointsAreAlreadyOutsideTheViewItHeadsFor) {
    // The wheel's reward (or a breakthrough) raised the level; the camera has only begun
    // to glide from the opening view towards level 5's.
    stats.playerLevel = 5;
    camera->orthographicSize = data.arena.cameraSizeByLevel[0] + 0.2f;
    world.Frame(1.f / 60.f);
    const float targetHalfWidth = data.arena.cameraSizeByLevel[5] * kAspect;
    // The biggest that comes.
    const float halfPicture =
        data.players[static_cast<std::size_t>(5 + HighestOffset(data.spawner.table))].height * 0.5f;
    for (const engine::GameObject* point : refs.spawnPoints)
        EXPECT_GT(std::abs(point->transform().position().x) - halfPicture, targetHalfWidth);
    // Zooming in (the giant's end), the path stays with the bigger view the camera still shows.
    stats.playerLevel = 0;
    camera->orthographicSize = 9.f;
    world.Frame(1.f / 60.f);
    for (const engine::GameObject* point : refs.spawnPoints)
        EXPECT_GT(std::abs(point->transform().position().x), 9.f * kAspect);
}

TEST_F(WorldBuilderTest, SeveralHeightsOnBothSidesAndTaggedWalls) {
    std::set<float> left, right;
    for (const engine::GameObject* point : refs.spawnPoints)
        (point->transform().position().x < 0.f ? left : right)
            .insert(point->transform().position().y);
    EXPECT_GE(left.size(), 3u);
    EXPECT_EQ(left, right);
    for (const char* name : {"EnemyWallLeft", "EnemyWallRight"})
        EXPECT_TRUE(world.FindIncludingInactive(name)->CompareTag("Wall")) << name;
    ASSERT_NE(refs.warningSign, nullptr);
    EXPECT_FALSE(refs.warningSign->activeSelf());
}

TEST_F(WorldBuilderTest, TheSpawnerGetsEveryKindPointAndBand) {
    engine::GameObject& run = world.CreateObject("Run", nullptr, false);
    auto& game = run.AddComponent<core::GameManager>();
    auto& popups = run.AddComponent<core::PopupState>();
    auto& spawner = run.AddComponent<world::EnemySpawner>();
    ConnectSpawner(spawner, refs, data, game, popups, stats);
    EXPECT_EQ(spawner.enemyPrefabs.size(), 19u);
    EXPECT_EQ(spawner.listSpawnPoint, refs.spawnPoints);
    EXPECT_EQ(spawner.PopupWarning, refs.warningSign);
    EXPECT_EQ(spawner.BandNames().size(), data.spawner.table.bands.size());
    EXPECT_EQ(spawner.table.burst.size(), data.spawner.table.burst.size());
    EXPECT_EQ(spawner.EventNames().front(), data.spawner.table.events.front().name);
}

}  // namespace
}  // namespace app
