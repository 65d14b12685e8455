/*
 * Builds the player's HUD on a canvas that already holds a button, then checks its wiring, its
 * layout and which part receives a touch. The fixture sets the steering sizes, creates the button,
 * builds the HUD and runs one frame, in that order, so the older button competes with the new
 * steering area for the same spot. Touches are pushed into the world's input and delivered by the
 * events hook during the next frame. The results are read from the joystick's vector, the place of
 * its background and a click counter.
 */
#include "app/scene/PlayerHudBuilder.h"

#include <gtest/gtest.h>

#include "app/data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "player/Combo.h"
#include "player/IconPlayerChange.h"
#include "player/JoystickController.h"

namespace app {
namespace {

using engine::PointerEvent;
using engine::Rect;
using engine::Vec2;

constexpr float kFrame = 1.f / 60.f;
// The area starts at 0.4 * 1920 = 768 and reaches down to 1920 over the full width of 1080, so
// this point lies inside it and both the button and the area could claim the touch.
constexpr Vec2 kButtonCentre{944.f, 1712.f};  // a boost button of the HUD, in the area

class PlayerHud : public ::testing::Test {
  protected:
    PlayerHud() {
        // Without this hook, pushed events would stay in the input and no UI object would hear of
        // them. It must be set before the first frame that carries a touch.
        world.hooks.events = [this] { engine::DispatchPointer(world, world.input().BeginFrame()); };
        // The values are set before BuildPlayerHud reads them, and the layout test repeats them as
        // its expected numbers.
        data.areaTop = 0.4f;
        data.backgroundSize = 320.f;
        data.knobSize = 150.f;
        canvas = &world.CreateObject("HUD");
        canvas->AddComponent<engine::Canvas>();
        // The HUD built before: a button lying over the steering area.
        engine::GameObject& hud = world.CreateObject("Hud", canvas);
        hud.AddComponent<engine::RectTransform>().StretchToParent();
        engine::GameObject& button = world.CreateObject("BombBuffActive", &hud);
        button.AddComponent<engine::RectTransform>().Place({0.f, 0.f}, kButtonCentre, {200, 200});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().onClick.push_back([this] { ++clicks; });
        refs = BuildPlayerHud(world, *canvas, data, stats);
        world.Frame(kFrame);
    }
    // Pushes one event and runs one frame, so its effect can be read as soon as the call returns.
    // A tap takes two calls, Down and then Up.
    void Pointer(PointerEvent::Action action, Vec2 at) {
        world.input().Push({action, 1, at});
        world.Frame(kFrame);
    }

    JoystickData data;
    core::PlayerStatsSO stats;
    engine::World world;
    engine::GameObject* canvas = nullptr;
    PlayerHudRefs refs;
    int clicks = 0;
};

TEST_F(PlayerHud, HandsOverEveryPartWired) {
    ASSERT_NE(refs.joystick, nullptr);
    ASSERT_NE(refs.icons, nullptr);
    ASSERT_NE(refs.combo, nullptr);
    EXPECT_EQ(refs.joystickArea->name(), "JoystickArea");
    EXPECT_EQ(refs.joystick->joystickBG, world.Find("JoystickBG"));
    EXPECT_EQ(refs.joystick->joystick, world.Find("Joystick"));
    EXPECT_EQ(refs.icons->sprites.size(), 19u);
    EXPECT_EQ(refs.icons->playerStats, &stats);
    // The two icons must be separate images; if both references named the same one, one side would
    // never be updated.
    EXPECT_NE(refs.icons->imageLeft, refs.icons->imageRight);
    EXPECT_EQ(refs.combo->comboTxt->color.a, 0.f);  // no chain yet
    EXPECT_EQ(refs.combo->comboTimeRing->fillMethod, engine::FillMethod::Radial360);
}

TEST_F(PlayerHud, TheSteeringAreaSpansTheWidthFromItsTopDown) {
    const Rect area = engine::RectTransform::RectOf(*refs.joystickArea);
    EXPECT_FLOAT_EQ(area.x, 0.f);
    EXPECT_FLOAT_EQ(area.w, 1080.f);
    EXPECT_FLOAT_EQ(area.y, 0.4f * 1920.f);
    EXPECT_FLOAT_EQ(area.y + area.h, 1920.f);
    EXPECT_FLOAT_EQ(engine::RectTransform::RectOf(*refs.joystickBG).h, 320.f);
    EXPECT_FLOAT_EQ(engine::RectTransform::RectOf(*refs.knob).w, 150.f);
    // The radius is a quarter of the background's size: 320 / 4 = 80.
    EXPECT_FLOAT_EQ(refs.joystick->radius(), 80.f);
}

TEST_F(PlayerHud, ATouchInTheAreaSteers) {
    Pointer(PointerEvent::Action::Down, {300.f, 1300.f});
    EXPECT_EQ(player::JoystickController::ScreenPosition(*refs.joystickBG), (Vec2{300.f, 1300.f}));
    // The background has moved to the touch at x = 300, so the finger is now 100 px to its right.
    // That is beyond the radius of 80, and the vector is held at length 1 instead of growing to
    // 1.25.
    Pointer(PointerEvent::Action::Move, {400.f, 1300.f});
    EXPECT_EQ(refs.joystick->joystickVec, (Vec2{1.f, 0.f}));
    Pointer(PointerEvent::Action::Up, {400.f, 1300.f});
    EXPECT_EQ(refs.joystick->joystickVec, Vec2{});
}

TEST_F(PlayerHud, EarlierButtonsStayOnTopOfTheArea) {
    Pointer(PointerEvent::Action::Down, kButtonCentre);
    Pointer(PointerEvent::Action::Up, kButtonCentre);
    EXPECT_EQ(clicks, 1);
    // A click alone would not prove that the joystick missed the press, so the vector must be zero
    // and the background must still be at its resting place.
    EXPECT_EQ(refs.joystick->joystickVec, Vec2{});
    EXPECT_EQ(player::JoystickController::ScreenPosition(*refs.joystickBG),
              refs.joystick->restPosition());
}

TEST_F(PlayerHud, TheIconsAndTheComboTakeNoTouches) {
    const Vec2 icon = engine::RectTransform::RectOf(refs.icons->imageLeft->gameObject()).Center();
    const Vec2 combo = engine::RectTransform::RectOf(refs.combo->gameObject()).Center();
    // A null result means that nothing at all takes the pointer there, neither the picture nor an
    // object under it.
    EXPECT_EQ(engine::RaycastUi(world, icon), nullptr);
    EXPECT_EQ(engine::RaycastUi(world, combo), nullptr);
}

}  // namespace
}  // namespace app
