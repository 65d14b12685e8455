// HUD pieces fade while they lie over the player or its hearts, and come back after.
#include "app/scene/HudClearance.h"

#include <gtest/gtest.h>

#include "core/Records.h"
#include "engine/FrameRunner.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerManager.h"

namespace app {
namespace {

using engine::GameObject;

TEST(HudClearance, APieceOverThePlayerFadesAndComesBackWhenItLeaves) {
    engine::test::LogCapture log;  // the player finds no run controllers here
    engine::World world;
    world.CreateObject("Camera").AddComponent<engine::Camera>().orthographicSize = 5.f;
    engine::Art::Define("hud_test_square", 100, 100, [](cairo_t*, double, double) {});
    core::PlayerStatsSO stats;
    GameObject& player = world.CreateObject("Player", nullptr, false);
    player.AddComponent<player::PlayerManager>().playerStats = &stats;
    player.SetActive(true);
    GameObject& hearts = world.CreateObject("HealthBar", &player);
    hearts.AddComponent<engine::SpriteRenderer>().picture = "hud_test_square";
    hearts.transform().localPosition = {0.f, 1.f};

    GameObject& canvas = world.CreateObject("HUD");
    canvas.AddComponent<engine::RectTransform>().StretchToParent();
    canvas.AddComponent<engine::Canvas>();
    GameObject& score = world.CreateObject("Score", &canvas);
    // 1920 px for 10 units: the hearts' square is 192 px wide, centred 192 px above the middle.
    score.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.f, -192.f}, {80.f, 80.f});
    auto& clearance = world.CreateObject("Clearance").AddComponent<HudClearance>();
    clearance.Guard(score);
    const auto* group = score.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);

    engine::test::RunFrames(world, 30);
    EXPECT_FLOAT_EQ(group->alpha, HudClearance::kCoveringAlpha);
    player.transform().localPosition = {0.f, -3.f};
    world.Frame(engine::test::kFrameStep);
    EXPECT_GT(group->alpha, HudClearance::kCoveringAlpha);
    EXPECT_LT(group->alpha, 1.f);  // a fade, not a blink
    engine::test::RunFrames(world, 30);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
}

}  // namespace
}  // namespace app
