// The threat badge over an enemy: the same rule as the bite, following the player's level
// in the very frame it changes, silent for the giant's harmless bigger enemies, and the
// same size on screen at every zoom.
#include <gtest/gtest.h>

#include <string>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/Records.h"
#include "core/Threat.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "world/ThreatMarker.h"

namespace world {
namespace {

// Checks the level-gap rule by itself, then a badge that applies it in a small world with a
// camera, a run controller and one enemy of level 6. The badge tests change the player's level,
// the giant state or the camera's zoom, run a frame, and read the picture's name or the sprite's
// height. A frame must run after each change, as the badge is updated there.
constexpr float kStep = 1.f / 60.f;
constexpr float kBadgePx = 96.f;

TEST(Threat, FollowsTheBiteRuleByLevelGap) {
    struct Case {
        int enemy, player;
        core::Threat threat;
    };
    // Only enemy level minus player level counts: zero or less is edible, one and two bite, and
    // three or more is deadly, so 18 against 0 is the same as 8 against 5.
    for (const Case& c : {Case{0, 5, core::Threat::Edible}, Case{5, 5, core::Threat::Edible},
                          Case{6, 5, core::Threat::BitesOne}, Case{7, 5, core::Threat::BitesTwo},
                          Case{8, 5, core::Threat::Deadly}, Case{18, 0, core::Threat::Deadly}})
        EXPECT_EQ(core::ThreatOf(c.enemy, c.player), c.threat) << c.enemy << " vs " << c.player;
}

class Badge : public ::testing::Test {
  protected:
    Badge() {
        engine::GameObject& cam = world.CreateObject("Camera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 5.f;
        // Created inactive so that the tuning and the player's stats are in place before
        // SetActive(true) starts it.
        engine::GameObject& run = world.CreateObject("Run", nullptr, false);
        game = &run.AddComponent<core::GameManager>();
        app::TuneRunController(*game, app::test::ShippedData());
        game->playerStats = &stats;
        run.SetActive(true);
        core::GameManager::Instance = game;
        engine::GameObject& enemy = world.CreateObject("Enemy");
        enemy.AddComponent<core::GetEnemyStats>(&kind);
        engine::GameObject& badge = world.CreateObject("Threat", &enemy);
        badge.AddComponent<engine::SpriteRenderer>();
        marker = &badge.AddComponent<ThreatMarker>();
        marker->playerStats = &stats;
        marker->pictures = {"edible", "one", "two", "deadly"};
        // The painters draw nothing; the tests need only the names and the pixel size, which
        // matches picturePixelsTall below.
        for (const std::string& name : marker->pictures)
            engine::Art::Define(name, static_cast<int>(kBadgePx), static_cast<int>(kBadgePx),
                                [](cairo_t*, double, double) {});
        marker->picturePixelsTall = kBadgePx;
        marker->screenShare = 0.05f;
        // Equal factors keep the height independent of the threat shown, so the zoom test needs no
        // particular player level.
        marker->sizeByThreat = {1.f, 1.f, 1.f, 1.f};
        marker->headTop = 1.f;
    }
    ~Badge() override { core::GameManager::Instance = nullptr; }

    [[nodiscard]] float ShownHeight() const {
        return marker->gameObject().GetComponent<engine::SpriteRenderer>()->worldSize().y;
    }

    // Declared before the world, so these records are destroyed after it and the components'
    // pointers to them hold to the end.
    core::EnemyStatsSO kind{1, 6, 1.f};
    core::PlayerStatsSO stats;
    engine::World world{1};
    engine::Camera* camera = nullptr;
    core::GameManager* game = nullptr;
    ThreatMarker* marker = nullptr;
};

TEST_F(Badge, ChangesInTheFrameThePlayersLevelDoes) {
    // Against the level 6 enemy the gaps are 6 - 3 = 3, then 6 - 5 = 1, then 6 - 6 = 0.
    stats.playerLevel = 3;
    world.Frame(kStep);
    EXPECT_EQ(marker->shownPicture(), "deadly");
    stats.playerLevel = 5;
    world.Frame(kStep);
    EXPECT_EQ(marker->shownPicture(), "one");
    stats.playerLevel = 6;
    world.Frame(kStep);
    EXPECT_EQ(marker->shownPicture(), "edible");
}

TEST_F(Badge, TheGiantSeesOnlyItsFood) {
    stats.playerLevel = 4;
    world.Frame(kStep);  // the run controller starts
    // By the gap alone, 6 - 4 = 2 would be a bite of two, but to the giant this bigger enemy is
    // harmless and the badge stays silent.
    game->stackExpCount = 2;  // the giant walks
    world.Frame(kStep);
    EXPECT_EQ(marker->shownPicture(), "");
    stats.playerLevel = 14;
    world.Frame(kStep);
    EXPECT_EQ(marker->shownPicture(), "edible");
}

TEST_F(Badge, KeepsItsScreenSizeAndSitsAboveTheHeadAtEveryZoom) {
    for (const float size : {4.f, 9.f, 14.f}) {
        camera->orthographicSize = size;
        world.Frame(kStep);
        // The orthographic size is half the visible height, so size 4 shows 8 units and the badge
        // is 0.4 tall, while size 14 shows 28 and needs 1.4.
        EXPECT_NEAR(ShownHeight() / (2.f * size), 0.05f, 1e-4f) << size;
        // The position is the badge's centre, so it has to rise as the badge grows: at size 14 it
        // must lie above 1 + 0.7 = 1.7.
        const float bottom = marker->transform().localPosition.y - ShownHeight() * 0.5f;
        EXPECT_GT(bottom, marker->headTop) << size;
    }
}

}  // namespace
}  // namespace world
