// The enemies' path at every zoom: spawn points outside the view, at several heights, and
// the walls beyond them, so that the biggest enemy a level can meet comes in unseen, does
// not touch the wall behind it, and goes only once it has left the view.
#include "app/scene/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "app/data/GameData.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "world/EnemySpawner.h"

namespace app {
namespace {

/// The camera's half-height at each level, as the run controller zooms it.
constexpr std::array<float, 19> kCameraSizeByLevel{4.f,  5.f,  5.f,  6.f,  6.f,  7.f,  7.f,
                                                   8.f,  8.f,  9.f,  9.f,  10.f, 10.f, 11.f,
                                                   11.f, 12.f, 12.f, 13.f, 13.f};
constexpr float kAspect = 1080.f / 1920.f;
constexpr int kHighestOffset = 6;  // the far upward band asks up to 6 levels up

class WorldBuilderTest : public ::testing::Test {
  protected:
    WorldBuilderTest() {
        camera = &world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        refs = BuildWorld(world, data.spawner, stats);
    }

    /// x of the inner face of the wall on that side (+1 right, -1 left).
    [[nodiscard]] float WallInner(float side) const {
        engine::GameObject* wall =
            world.FindIncludingInactive(side > 0.f ? "EnemyWallRight" : "EnemyWallLeft");
        const float half = wall->GetComponent<engine::BoxCollider2D>()->size.x * 0.5f *
                           wall->transform().lossyScale().x;
        return std::abs(wall->transform().position().x) - half;
    }

    GameData data = LoadGameData(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    core::PlayerStatsSO stats;
    engine::World world;
    engine::Camera* camera = nullptr;
    WorldRefs refs;
};

TEST_F(WorldBuilderTest, EveryLevelsEnemiesComeAndGoUnseen) {
    for (int level = 0; level < 19; ++level) {
        camera->orthographicSize = kCameraSizeByLevel[static_cast<std::size_t>(level)];
        world.Frame(1.f / 60.f);
        const float halfWidth = camera->orthographicSize * kAspect;
        const int biggest = std::min(level + kHighestOffset, 18);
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
    // to glide from 4 towards 7.
    stats.playerLevel = 5;
    camera->orthographicSize = 4.2f;
    world.Frame(1.f / 60.f);
    const float targetHalfWidth = kCameraSizeByLevel[5] * kAspect;
    const float halfPicture = data.players[11].height * 0.5f;  // the biggest that comes, +6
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
    EXPECT_FLOAT_EQ(spawner.DownTo_5_7_Repeat, data.spawner.repeat[0]);
    EXPECT_FLOAT_EQ(spawner.UpTo_5_7_Rate, data.spawner.rate[6]);
    EXPECT_FLOAT_EQ(spawner.sameLevelRate, data.spawner.rate[3]);
}

}  // namespace
}  // namespace app
