// Buttons by keys: the focus moves only among buttons a finger could reach, the main key
// presses the focused (or main) button, back the back button, and the highlight shows
// only while the keys were the last input.
#include "engine/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include "engine/FrameRunner.h"
#include "engine/Input.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

class Navigation : public ::testing::Test {
  protected:
    // Left and Right stand in one row, and Cover spans x 300 to 700 and y 1300 to 1700, which
    // encloses Hidden completely. The events hook passes the pointer events that Input gathered
    // for the frame on to the UI; it captures this, so the fixture has to outlive the frames it
    // runs.
    Navigation() {
        GameObject& canvas = scene.MakeCanvas();
        left = &scene.MakeButton(canvas, "Left", {100, 800, 200, 120}, leftClicks);
        right = &scene.MakeButton(canvas, "Right", {700, 800, 200, 120}, rightClicks);
        hidden = &scene.MakeButton(canvas, "Hidden", {400, 1400, 200, 120}, hiddenClicks);
        scene.MakePanel(canvas, "Cover", {300, 1300, 400, 400});  // over Hidden
        navigator = &world.CreateObject("Navigator").AddComponent<FocusNavigator>();
        navigator->mainButtons = {"Right"};
        navigator->backButtons = {"Left"};
        world.hooks.events = [this] { DispatchPointer(world, world.input().BeginFrame()); };
    }
    // Press and release are both queued before a frame runs, so this relies on Input keeping a tap
    // that starts and ends within one frame.
    void Key(engine::Key key) {
        world.input().PushKey(key, true, Device::Keyboard);
        world.input().PushKey(key, false, Device::Keyboard);
        test::RunFrames(world, 2);  // read in one frame, pressed in the next
    }

    // The world comes first because the scene is built on it; members are destroyed in reverse, so
    // the scene goes before the world.
    World world;
    testing::UiTestScene scene{world};
    int leftClicks = 0, rightClicks = 0, hiddenClicks = 0;
    Button* left = nullptr;
    Button* right = nullptr;
    Button* hidden = nullptr;
    FocusNavigator* navigator = nullptr;
};

TEST_F(Navigation, OnlyButtonsWithinReachTakeTheFocus) {
    test::RunFrames(world, 1);
    const std::vector<Button*> reachable = navigator->Reachable();
    // The order counts too: Left was created before Right.
    EXPECT_EQ(reachable, (std::vector<Button*>{left, right}));
    Key(Key::Down);  // the first move shows the main button
    EXPECT_EQ(navigator->focused(), right);
    Key(Key::Down);  // nothing reachable below: the covered one stays out
    EXPECT_EQ(navigator->focused(), right);
    Key(Key::Left);
    EXPECT_EQ(navigator->focused(), left);
}

TEST_F(Navigation, MainAndBackPressTheirButtonsAndTheFocusedOneWins) {
    Key(Key::Confirm);
    EXPECT_EQ(rightClicks, 1);
    Key(Key::Back);
    EXPECT_EQ(leftClicks, 1);
    // Down puts the focus on Right and Left moves it on to the Left button, so Confirm now clicks
    // that one although mainButtons names Right.
    Key(Key::Down);
    Key(Key::Left);
    Key(Key::Confirm);
    EXPECT_EQ(leftClicks, 2);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
}

TEST_F(Navigation, BackWithNothingToCloseAndPauseGoToTheScene) {
    navigator->backButtons.clear();
    int backs = 0, pauses = 0;
    // The handlers count the call and return true in one expression, since the incremented counter
    // is above zero.
    navigator->onBackUnhandled = [&] { return ++backs > 0; };
    navigator->onPause = [&] { return ++pauses > 0; };
    Key(Key::Back);
    Key(Key::Pause);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(leftClicks + rightClicks, 0);
}

TEST_F(Navigation, TheHighlightShowsForKeysAndGoesWithATouch) {
    Key(Key::Right);
    EXPECT_TRUE(navigator->highlightShown());
    // (10, 10) lies outside the buttons, so it is the touch itself that ends the highlight, not a
    // click.
    world.input().Push({PointerEvent::Action::Down, 0, {10.f, 10.f}});
    world.input().Push({PointerEvent::Action::Up, 0, {10.f, 10.f}});
    test::RunFrames(world, 1);
    EXPECT_FALSE(navigator->highlightShown());
}

TEST_F(Navigation, DirectionsThatSteerDoNotMoveTheFocus) {
    navigator->mainButtons.clear();
    navigator->backButtons.clear();
    navigator->directionsSteer = [] { return true; };
    Key(Key::Left);
    EXPECT_EQ(navigator->focused(), nullptr);
}

TEST_F(Navigation, AFullScreenAdInFrontStillAnswersTheKeys) {
    GameObject& ad = scene.MakeCanvas("Ad", 50);
    int closes = 0;
    scene.MakeButton(ad, "AdClose", {0, 0, 1080, 1920}, closes);
    navigator->backButtons.insert("AdClose");
    // Left and AdClose are both listed as back buttons now, so the foreground canvas has to decide
    // which of the two answers.
    world.SetForeground(&ad);
    Key(Key::Back);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(leftClicks, 0);  // the game behind it takes nothing
}

TEST(Input, KeysSteerByDirectionOnlyAndTheLastInputWins) {
    Input input;
    input.PushKey(Key::Up, true, Device::Keyboard);
    input.PushKey(Key::Right, true, Device::Keyboard);
    // Two held keys add up to (1, 1), which is scaled to length 1: 1 / sqrt(2) = 0.7071 on each
    // axis. Up is positive y here, while UI rectangles grow downwards.
    EXPECT_NEAR(input.steer().x, 0.70710678f, 1e-5f);
    EXPECT_NEAR(input.steer().y, 0.70710678f, 1e-5f);
    input.SetStick({-0.3f, 0.f});  // held keys come first
    EXPECT_GT(input.steer().x, 0.f);
    EXPECT_EQ(input.lastDevice(), Device::Gamepad);
    input.PushKey(Key::Up, false, Device::Keyboard);
    input.PushKey(Key::Right, false, Device::Keyboard);
    EXPECT_FLOAT_EQ(input.steer().x, -1.f);  // the stick, at full length
    input.Push({PointerEvent::Action::Down, 0, {}});
    EXPECT_EQ(input.lastDevice(), Device::Pointer);
    input.Push({PointerEvent::Action::Down, kNavigationPointerId, {}});
    EXPECT_EQ(input.lastDevice(), Device::Pointer);
    input.PushKey(Key::Confirm, true, Device::Gamepad);
    input.PushKey(Key::Confirm, false, Device::Gamepad);
    (void)input.BeginFrame();
    EXPECT_TRUE(input.pressed(Key::Confirm));  // a tap inside one frame still counts
    EXPECT_FALSE(input.held(Key::Confirm));
    (void)input.BeginFrame();
    // The press is reported for one frame and cleared by the next BeginFrame, so one tap does not
    // confirm twice.
    EXPECT_FALSE(input.pressed(Key::Confirm));
}

}  // namespace
}  // namespace engine
