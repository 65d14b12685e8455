/*
 * Checks how a camera maps world points to pixels and back, and which camera counts as the main
 * one. The expected pixels assume a 1080 x 1920 screen, with y growing downwards. Camera::main is
 * shared by the whole program, so the second test follows it as cameras come and go.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/World.h"

namespace engine {
namespace {

TEST(CameraTest, MapsWorldToScreenAndBack) {
    World world;
    GameObject& o = world.CreateObject("Main Camera");
    auto& camera = o.AddComponent<Camera>();
    camera.orthographicSize = 8.f;  // 120 px per unit
    o.transform().localPosition = {2.f, -1.f};

    struct Case {
        Vec2 world;
        Vec2 screen;
    };
    // The bottom-left corner lies 4.5 units left of and 8 below the centre: 540 - 4.5 * 120 = 0
    // and 960 + 8 * 120 = 1920.
    const Case cases[] = {
        {{2.f, -1.f}, {540.f, 960.f}},   // the view centre
        {{3.f, -1.f}, {660.f, 960.f}},   // right is right
        {{2.f, 0.f}, {540.f, 840.f}},    // world up is screen up
        {{2.f, 7.f}, {540.f, 0.f}},      // top edge: centre + size
        {{-2.5f, -9.f}, {0.f, 1920.f}},  // bottom-left corner
    };
    for (const Case& c : cases) {
        const Vec2 s = camera.WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        const Vec2 back = camera.ScreenToWorld(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
    // Half the width follows from the screen's shape: 8 * 1080 / 1920 = 4.5.
    EXPECT_NEAR(camera.halfExtents().x, 4.5f, 1e-5f);
    EXPECT_NEAR(camera.halfExtents().y, 8.f, 1e-5f);
}

TEST(CameraTest, MainIsTheLastEnabledCameraAndClearsWhenItGoes) {
    World world;
    GameObject& a = world.CreateObject("A");
    auto& first = a.AddComponent<Camera>();
    EXPECT_EQ(Camera::main, &first);
    GameObject& b = world.CreateObject("B");
    auto& second = b.AddComponent<Camera>();
    EXPECT_EQ(Camera::main, &second);
    a.SetActive(false);  // not the main one: main stays
    EXPECT_EQ(Camera::main, &second);
    b.SetActive(false);
    EXPECT_EQ(Camera::main, nullptr);
    b.SetActive(true);
    // The frame after Destroy lets the removal take effect; main must not keep pointing at the
    // dead camera.
    world.Destroy(b);
    world.Frame(1.f / 60.f);
    EXPECT_EQ(Camera::main, nullptr);
}

}  // namespace
}  // namespace engine
