/*
 * Drives the joystick controller in a headless world with a ring and a knob on a screen area, and
 * checks the direction it reports. Some tests call its pointer handlers directly and see the
 * result at once. Others push input events and run a frame, so that the area's hit test, finger
 * ids and key steering take part too. Positions are screen pixels with y down, while the reported
 * direction has y up, so expected values flip the sign of y.
 */
#include "player/JoystickController.h"

#include <gtest/gtest.h>

#include <string>

#include "core/PopupState.h"
#include "engine/CaseName.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace player {
namespace {

using engine::test::PrintTo;  // cases print as their names

using engine::Vec2;

constexpr float kFrame = 1.f / 60.f;
constexpr Vec2 kRest{540.f, 1580.f};
constexpr float kRingSide = 300.f;  // radius 75
// Share of the canvas height that lies above the area. A press at y 300 falls outside it and one
// at y 1000 inside.
constexpr float kAreaTop = 0.35f;
constexpr float kTol = 1e-3f;

// Compares each axis within kTol, because normalising and scaling leave float rounding. A stopped
// stick is compared with EXPECT_EQ instead, since its direction must be exactly zero.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
}

class Joystick : public ::testing::Test {
  protected:
    Joystick() {
        // Hands the input queued since the last frame to the UI. Without this hook, events pushed
        // by Pointer() would never reach the area.
        world.hooks.events = [this] { engine::DispatchPointer(world, world.input().BeginFrame()); };
        engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // Created inactive so that the controller does not start before its ring, knob and rest
        // alpha are set below.
        engine::GameObject& area = world.CreateObject("JoystickArea", &canvas, false);
        auto& box = area.AddComponent<engine::RectTransform>();
        box.anchorMin = {0.f, kAreaTop};
        box.anchorMax = {1.f, 1.f};
        box.sizeDelta = {};
        ring = &Part(area, "JoystickBG", kRingSide);
        knob = &Part(area, "Joystick", kRingSide / 2);
        js = &area.AddComponent<JoystickController>();
        js->joystick = knob;
        js->joystickBG = ring;
        js->restAlpha = 0.5f;
        area.SetActive(true);
        world.Frame(kFrame);
    }
    engine::GameObject& Part(engine::GameObject& area, const std::string& name, float side) {
        engine::GameObject& o = world.CreateObject(name, &area);
        o.AddComponent<engine::RectTransform>().sizeDelta = {side, side};
        // The images must not catch the press themselves, as it is the area that carries the
        // controller.
        o.AddComponent<engine::Image>().raycastTarget = false;
        // Both parts have to stand here before the first frame: the controller is given no rest
        // position, yet must report this one.
        JoystickController::SetScreenPosition(o, kRest);
        return o;
    }
    // Runs one frame per event, so each action is handled before the next is queued. Pass another
    // id to act as a second finger.
    void Pointer(engine::PointerEvent::Action action, Vec2 at, std::int64_t id = 1) {
        world.input().Push({action, id, at});
        world.Frame(kFrame);
    }
    [[nodiscard]] Vec2 KnobAt() const { return JoystickController::ScreenPosition(*knob); }
    [[nodiscard]] Vec2 RingAt() const { return JoystickController::ScreenPosition(*ring); }

    engine::World world;
    // These pointers refer to objects owned by the world and are valid only as long as it lives.
    engine::GameObject* ring = nullptr;
    engine::GameObject* knob = nullptr;
    JoystickController* js = nullptr;
};

TEST_F(Joystick, StartsAtRestWithAQuarterOfTheRingAsRadius) {
    ExpectNear(js->restPosition(), kRest);
    EXPECT_FLOAT_EQ(js->radius(), kRingSide * 0.25f);
    EXPECT_EQ(js->joystickVec, Vec2{});
    EXPECT_FLOAT_EQ(knob->GetComponent<engine::Image>()->color.a, 0.5f);
}

// No frame runs here: the handler itself must move both parts and raise the alpha from the resting
// 0.5 to 1.
TEST_F(Joystick, JumpsToWhereTheTouchLands) {
    js->PointerDown({300.f, 1200.f});
    ExpectNear(KnobAt(), {300.f, 1200.f});
    ExpectNear(RingAt(), {300.f, 1200.f});
    ExpectNear(js->touchPosition(), {300.f, 1200.f});
    EXPECT_FLOAT_EQ(ring->GetComponent<engine::Image>()->color.a, 1.f);
}

// Offset and knob share the screen's axes, while direction is normalised and has y flipped. An
// offset of {30, -40} is 50 long, which gives {.6, .8}.
struct DragCase {
    const char* name;
    Vec2 offset;     // screen, y down
    Vec2 direction;  // y up
    Vec2 knob;       // knob offset from the touch, screen
};

class Drags : public Joystick, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, GiveAUnitDirectionAndKeepTheKnobInsideTheRadius) {
    const DragCase& c = GetParam();
    const Vec2 touch{400.f, 1200.f};
    js->PointerDown(touch);
    // Drag takes the finger's absolute position, not the distance moved, so the offset is added to
    // the touch.
    js->Drag(touch + c.offset);
    ExpectNear(js->joystickVec, c.direction);
    ExpectNear(KnobAt(), touch + c.knob);
    ExpectNear(RingAt(), touch);  // the ring stays where the touch began
}

// The radius of 75 decides each case. {30, -40} is 50 long and stays as it is; {300, 400} is 500
// long and is cut to 75 * {.6, .8} = {45, 60}. A zero offset has no direction and must give zero,
// not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Joystick, Drags,
    ::testing::Values(
        DragCase{"ShortDragPutsTheKnobUnderTheFinger", {30, -40}, {.6f, .8f}, {30, -40}},
        DragCase{"LongDragStopsOnTheCircle", {300, 400}, {.6f, -.8f}, {45, 60}},
        DragCase{"DragOfExactlyTheRadius", {-75, 0}, {-1, 0}, {-75, 0}},
        DragCase{"NoDragGivesNoDirection", {0, 0}, {0, 0}, {0, 0}}),
    engine::test::CaseName{});

TEST_F(Joystick, ReleasingStopsAndGoesBackToRest) {
    js->PointerDown({300.f, 1200.f});
    js->Drag({500.f, 1000.f});
    js->PointerUp();
    EXPECT_EQ(js->joystickVec, Vec2{});
    ExpectNear(KnobAt(), kRest);
    ExpectNear(RingAt(), kRest);
    EXPECT_FLOAT_EQ(knob->GetComponent<engine::Image>()->color.a, 0.5f);
}

// Goes through real pointer events, so the finger is still held when the area is switched off. The
// controller has to reset itself at that moment, as no frame runs before the checks.
TEST_F(Joystick, SwitchingTheAreaOffMidDragLetsGo) {
    Pointer(engine::PointerEvent::Action::Down, {200.f, 1000.f});
    Pointer(engine::PointerEvent::Action::Move, {200.f, 900.f});
    js->gameObject().SetActive(false);  // it gets no release from now on
    EXPECT_EQ(js->joystickVec, Vec2{});
    ExpectNear(RingAt(), kRest);
}

TEST_F(Joystick, TheAreaTakesTouchesBelowItsTopOnly) {
    Pointer(engine::PointerEvent::Action::Down, {200.f, 300.f});  // above the area
    ExpectNear(RingAt(), kRest);
    // Ends the ignored press, so that the next Down with the same id starts a new one.
    Pointer(engine::PointerEvent::Action::Up, {200.f, 300.f});

    Pointer(engine::PointerEvent::Action::Down, {200.f, 1000.f});
    ExpectNear(RingAt(), {200.f, 1000.f});
    Pointer(engine::PointerEvent::Action::Move, {200.f, 900.f});
    ExpectNear(js->joystickVec, {0.f, 1.f});  // dragged up the screen: up in the world
    Pointer(engine::PointerEvent::Action::Up, {200.f, 900.f});
    EXPECT_EQ(js->joystickVec, Vec2{});
    ExpectNear(RingAt(), kRest);
}

// The first finger drags 100 to the right and holds {1, 0}. The second one presses, moves and
// lifts, once on the area and once above it, and neither round may change the direction or the
// ring.
TEST_F(Joystick, ASecondFingerNeitherTakesNorDropsTheStick) {
    using Action = engine::PointerEvent::Action;
    Pointer(Action::Down, {200.f, 1000.f});
    Pointer(Action::Move, {300.f, 1000.f});
    for (const Vec2 second : {Vec2{800.f, 1200.f}, Vec2{200.f, 300.f}}) {  // on the area, above it
        Pointer(Action::Down, second, 2);
        // Moves 200 down the screen: were this finger followed, the direction would no longer be
        // {1, 0}.
        Pointer(Action::Move, second + Vec2{0.f, 200.f}, 2);
        Pointer(Action::Up, second, 2);
        ExpectNear(js->joystickVec, {1.f, 0.f});
        ExpectNear(RingAt(), {200.f, 1000.f});
    }
    Pointer(Action::Up, {300.f, 1000.f});
    EXPECT_EQ(js->joystickVec, Vec2{});
}

// The keys and the pad steer like the thumb while play runs, not under a popup, and a
// touch takes over from them.
TEST_F(Joystick, KeysSteerUntilAPopupOrATouchTakesOver) {
    auto& popups = world.CreateObject("Popups").AddComponent<core::PopupState>();
    core::PopupState::Instance = &popups;
    world.input().PushKey(engine::Key::Left, true, engine::Device::Keyboard);
    world.Frame(kFrame);
    ExpectNear(js->joystickVec, {-1.f, 0.f});
    // Keys push the knob out by the full radius: 75 to the left of 540 is x 465.
    ExpectNear(KnobAt(), kRest + Vec2{-js->radius(), 0.f});  // the knob shows the way
    popups.isPopupShow = true;
    world.Frame(kFrame);
    EXPECT_EQ(js->joystickVec, Vec2{});
    // The key was never released, so steering must resume without a new key press.
    popups.isPopupShow = false;
    world.Frame(kFrame);
    ExpectNear(js->joystickVec, {-1.f, 0.f});
    Pointer(engine::PointerEvent::Action::Down, {300.f, 1400.f});
    Pointer(engine::PointerEvent::Action::Move, {300.f, 1300.f});
    ExpectNear(js->joystickVec, {0.f, 1.f});  // the key is still held: the touch wins
    world.input().PushKey(engine::Key::Left, false, engine::Device::Keyboard);
    // Instance is static and outlives this test, so it is cleared before the world destroys the
    // object it points to.
    core::PopupState::Instance = nullptr;
}

}  // namespace
}  // namespace player
