// The item spawn points keep their place just outside the view's edges at every zoom.
#include "app/scene/ViewEdgePoint.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace app {
namespace {

TEST(ViewEdgePoint, FollowsTheCamerasPositionAndZoom) {
    engine::World world;
    engine::GameObject& cam = world.CreateObject("Main Camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    engine::GameObject& point = world.CreateObject("ItemSpawnPoint");
    // The offsets are shares of the view's half width and half height, measured from the camera's
    // centre: 1.15 lies 15% beyond the right edge.
    point.AddComponent<ViewEdgePoint>(engine::Vec2{1.15f, -0.5f});
    constexpr float kAspect = 1080.f / 1920.f;
    for (const float size : {4.f, 9.f, 13.f}) {
        SCOPED_TRACE(size);
        camera.orthographicSize = size;
        cam.transform().SetPosition({1.f, 2.f});
        // The point moves during a frame, so one must pass after each camera change. At size 4 the
        // half width is 4 * 0.5625 = 2.25, so x is 1 + 1.15 * 2.25 = 3.5875 and y is 2 - 0.5 * 4 =
        // 0.
        world.Frame(1.f / 60);
        const engine::Vec2 at = point.transform().position();
        EXPECT_NEAR(at.x, 1.f + 1.15f * size * kAspect, 1e-4f);
        EXPECT_NEAR(at.y, 2.f - 0.5f * size, 1e-4f);
    }
}

}  // namespace
}  // namespace app
