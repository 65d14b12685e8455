/*
 * Checks that ScreenBorder keeps the player's whole collider inside the camera's view, with an
 * extra margin at the bottom that depends on the level. The fixture sets up a camera of half
 * height 5, a player with a 1 by 2 box and the margins of the shipped data. After() moves the
 * player, runs one frame and returns the position the border has left, so a test can push the
 * player far outside and compare the result with the limit.
 */
#include "player/ScreenBorder.h"

#include <gtest/gtest.h>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace player {
namespace {

using engine::Vec2;

constexpr float kViewHalfHeight = 5.f;
// Half the width follows from half the height and the aspect ratio of the UI reference size.
constexpr float kViewHalfWidth =
    kViewHalfHeight * engine::kUiReferenceWidth / engine::kUiReferenceHeight;

/// The game's bottom margin of a level.
float MarginOf(int level) {
    return app::test::ShippedData().arena.bottomMarginByLevel[static_cast<std::size_t>(level)];
}
constexpr Vec2 kCollider{1.f, 2.f};
constexpr float kTol = 1e-4f;

class Border : public ::testing::Test {
  protected:
    Border() {
        camera = &world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->orthographicSize = kViewHalfHeight;
        player = &world.CreateObject("Player", nullptr, false);
        auto& box = player->AddComponent<engine::BoxCollider2D>();
        box.size = kCollider;
        border = &player->AddComponent<ScreenBorder>();
        border->boxCollider = &box;
        border->playerStatsSO = &stats;
        app::TuneBorder(*border, app::test::ShippedData());
        player->SetActive(true);
        world.Frame(0.02f);
    }
    /// Puts the player at `to` and lets the border act.
    Vec2 After(Vec2 to) {
        player->transform().SetPosition(to);
        world.Frame(0.02f);
        return player->transform().position();
    }

    core::PlayerStatsSO stats;
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::GameObject* player = nullptr;
    ScreenBorder* border = nullptr;
};

TEST_F(Border, EachLevelsMarginLiftsTheLowestPointOfTheCollider) {
    for (int level = 0; level < core::kLevelCount; ++level) {
        stats.playerLevel = level;
        // The target lies far below the view, so the result is the limit itself: the centre rests
        // at -5 + margin + 1, half the collider's height above its lowest point.
        const Vec2 at = After({0.f, -100.f});
        EXPECT_NEAR(at.y - kCollider.y / 2, -kViewHalfHeight + MarginOf(level), kTol) << level;
        EXPECT_FLOAT_EQ(border->bottomMargin(), MarginOf(level)) << level;
    }
}

TEST_F(Border, ALevelOutsideTheTableKeepsTheLastMargin) {
    stats.playerLevel = 5;
    // This frame makes the border take up level 5's margin, which it must still hold after the
    // level leaves the table.
    static_cast<void>(After({}));
    stats.playerLevel = 19;  // past the hard mode's last level-up
    static_cast<void>(After({}));
    EXPECT_FLOAT_EQ(border->bottomMargin(), MarginOf(5));
    // A negative level has no entry either, and the passed fallback comes back.
    EXPECT_FLOAT_EQ(border->BottomMargin(-1, 0.4f), 0.4f);
}

TEST_F(Border, KeepsTheWholeColliderInsideTheTopAndSides) {
    const Vec2 topRight = After({100.f, 100.f});
    EXPECT_NEAR(topRight.x, kViewHalfWidth - kCollider.x / 2, kTol);
    EXPECT_NEAR(topRight.y, kViewHalfHeight - kCollider.y / 2, kTol);
    const Vec2 left = After({-100.f, 0.f});
    EXPECT_NEAR(left.x, kCollider.x / 2 - kViewHalfWidth, kTol);
    const Vec2 inside = After({0.5f, 1.f});
    EXPECT_EQ(inside, (Vec2{0.5f, 1.f}));
}

TEST_F(Border, TheAllowedAreaGrowsWhenTheCameraZoomsOut) {
    static_cast<void>(After({0.f, -100.f}));
    camera->orthographicSize = 8.f;  // the level-up zoom
    const Vec2 at = After({0.f, -100.f});
    EXPECT_NEAR(at.y, -8.f + kCollider.y / 2 + MarginOf(0), kTol);
    EXPECT_FLOAT_EQ(border->bounds().y, 8.f);
}

TEST_F(Border, AViewTooSmallForTheColliderLetsTheLowerBoundWin) {
    // Half the view and half the collider are both 1, so the top limit is 1 - 1 = 0 and the bottom
    // limit 1 - 1 + 0.75 = 0.75, with the margin of level 0. The limits cross, and the lower one
    // decides.
    camera->orthographicSize = 1.f;
    const Vec2 at = After({0.f, 0.f});
    EXPECT_NEAR(at.y, kCollider.y / 2 - 1.f + 0.75f, kTol);
}

TEST_F(Border, WithoutACameraThePlayerIsLeftWhereItIs) {
    world.Destroy(camera->gameObject());
    world.Frame(0.02f);
    EXPECT_EQ(After({0.f, -100.f}), (Vec2{0.f, -100.f}));
}

}  // namespace
}  // namespace player
