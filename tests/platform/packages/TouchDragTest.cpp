/*
 * Feeds made-up pointer events to a drag component and checks how far its object moves. The object
 * should follow the finger's displacement, not jump to its position, and should stay put while
 * touch input or dragging is off or when the press began on a UI image. Each event is pushed into
 * the world's input and followed by one frame, whose event hook hands the batch to the UI
 * dispatcher.
 */
#include "platform/packages/TouchDrag.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace platform {
namespace {

using engine::PointerEvent;
using engine::Vec2;

constexpr float kFrame = 1.f / 60.f;

// Lives with the player tests: the player objects carry it, locked while a popup shows.
class Drag : public ::testing::Test {
  protected:
    Drag() {
        world.hooks.events = [this] { engine::DispatchPointer(world, world.input().BeginFrame()); };
        camera = &world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->orthographicSize = 9.6f;  // 100 reference pixels per world unit
        engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& button = world.CreateObject("Button", &canvas);
        // The button has to cover the point (50, 50), where the UI test puts its finger down.
        button.AddComponent<engine::RectTransform>().Place({0.f, 0.f}, {50.f, 50.f},
                                                           {100.f, 100.f});
        button.AddComponent<engine::Image>();
        player = &world.CreateObject("Player");
        drag = &player->AddComponent<TouchDrag>();
        world.Frame(kFrame);
    }
    void Pointer(PointerEvent::Action action, Vec2 at) {
        world.input().Push({action, 1, at});
        world.Frame(kFrame);
    }
    [[nodiscard]] Vec2 At() const { return player->transform().position(); }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::GameObject* player = nullptr;
    TouchDrag* drag = nullptr;
};

TEST_F(Drag, FollowsTheFingerWithoutJumpingUnderIt) {
    Pointer(PointerEvent::Action::Down, {540.f, 1200.f});
    EXPECT_EQ(At(), Vec2{});
    // Screen y grows downwards and world y upwards, so going from 1200 to 1000 raises the object
    // by 2 units.
    Pointer(PointerEvent::Action::Move, {640.f, 1000.f});  // 1 unit right, 2 up
    EXPECT_NEAR(At().x, 1.f, 1e-4f);
    EXPECT_NEAR(At().y, 2.f, 1e-4f);
    Pointer(PointerEvent::Action::Up, {640.f, 1000.f});
    // A new press far from the last one must start from a fresh reference point. The object stays
    // at y = 2 and the 100 pixels down then bring it to 1.
    Pointer(PointerEvent::Action::Down, {100.f, 1800.f});
    Pointer(PointerEvent::Action::Move, {100.f, 1900.f});
    EXPECT_NEAR(At().y, 1.f, 1e-4f);
}

TEST_F(Drag, TouchInputOffOrDragDisabledLeavesItAlone) {
    drag->SetTouchInput(false);
    Pointer(PointerEvent::Action::Down, {540.f, 1200.f});
    Pointer(PointerEvent::Action::Move, {640.f, 1000.f});
    EXPECT_EQ(At(), Vec2{});
    drag->SetTouchInput(true);
    drag->dragEnabled = false;
    // The finger has been down since before touch input came back, so these moves test the second
    // switch alone.
    Pointer(PointerEvent::Action::Move, {740.f, 1000.f});
    Pointer(PointerEvent::Action::Move, {840.f, 1000.f});
    EXPECT_EQ(At(), Vec2{});
}

TEST_F(Drag, AFingerOnTheUiIsNotADrag) {
    Pointer(PointerEvent::Action::Down, {50.f, 50.f});  // on the button
    // Where the press landed decides: moving on to another point does not turn it into a drag.
    Pointer(PointerEvent::Action::Move, {300.f, 300.f});
    EXPECT_EQ(At(), Vec2{});
}

}  // namespace
}  // namespace platform
