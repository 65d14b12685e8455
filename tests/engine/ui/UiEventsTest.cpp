/*
 * Checks how pointer events find a UI element and become presses, clicks and slider values. The
 * tests build elements on a canvas, feed events straight to DispatchPointer and read the counters
 * that the buttons add to. A Down event picks the top-most element under it and ties that pointer
 * id to it; later Move and Up events with the same id go there, wherever they land. A click
 * therefore needs a Down and an Up on one button, in that order, with the same id.
 */
#include "engine/ui/UiEvents.h"

#include <gtest/gtest.h>

#include "engine/Operations.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using Action = PointerEvent::Action;

class UiEventsTest : public ::testing::Test {
  protected:
    // Dispatches one event at once, without Input or a frame, so its effect can be checked on the
    // next line. Tests with a single finger use id 0.
    void Send(Action action, Vec2 at, std::int64_t id = 0) {
        DispatchPointer(world, {{action, id, at}});
    }
    void Tap(Vec2 at, std::int64_t id = 0) {
        Send(Action::Down, at, id);
        Send(Action::Up, at, id);
    }

    World world;
    testing::UiTestScene scene{world};
    GameObject& canvas = scene.MakeCanvas();
    int clicksA = 0;
    int clicksB = 0;
};

TEST_F(UiEventsTest, ATapClicksTheButtonAndItsOperation) {
    Button& b = scene.MakeButton(canvas, "Play", {100, 100, 200, 100}, clicksA);
    int operationCalls = 0;
    // The callback refers to a local counter, so it may run only while this test body does.
    world.operations().Register("Menu.Play", this, [&] { ++operationCalls; });
    b.operation = "Menu.Play";
    Tap({200, 150});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(operationCalls, 1);
    Tap({50, 50});  // beside it
    EXPECT_EQ(clicksA, 1);
}

TEST_F(UiEventsTest, TheTopMostElementWins) {
    scene.MakeButton(canvas, "Under", {100, 100, 200, 100}, clicksA);
    scene.MakeButton(canvas, "Over", {150, 100, 200, 100}, clicksB);
    // Under covers x 100 to 300 and Over 150 to 350, so 200 hits both and 120 further down hits
    // Under alone.
    Tap({200, 150});  // both overlap here; the later sibling is drawn on top
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);
    Tap({120, 150});  // only the lower one
    EXPECT_EQ(clicksA, 1);

    // A canvas with a higher sort order is above the whole first canvas.
    GameObject& popup = scene.MakeCanvas("Popup", 10);
    int clicksC = 0;
    scene.MakeButton(popup, "Front", {0, 0, 400, 400}, clicksC);
    // Front covers (200, 150) as well, so clicksB staying at 1 shows that the tap does not go on
    // to the canvas behind.
    Tap({200, 150});
    EXPECT_EQ(clicksC, 1);
    EXPECT_EQ(clicksB, 1);
}

TEST_F(UiEventsTest, APanelBlocksTheButtonUnderIt) {
    // The panel comes later among the siblings and fills the screen. It has no click handler, yet
    // it still takes the tap.
    Button& b = scene.MakeButton(canvas, "Play", {100, 100, 200, 100}, clicksA);
    GameObject& panel = scene.MakePanel(canvas, "Popup1_Pause", {0, 0, 1080, 1920});
    Tap({200, 150});
    EXPECT_EQ(clicksA, 0);
    EXPECT_FALSE(b.pressed());

    // Hidden ways: inactive, alpha 0, not blocking, no raycast target.
    struct Hide {
        const char* name;
        std::function<void()> hide, show;
    };
    auto& group = panel.AddComponent<CanvasGroup>();
    auto* image = panel.GetComponent<Image>();
    const Hide hides[] = {
        {"inactive", [&] { panel.SetActive(false); }, [&] { panel.SetActive(true); }},
        {"alpha 0", [&] { group.alpha = 0.f; }, [&] { group.alpha = 1.f; }},
        {"no raycasts", [&] { group.blocksRaycasts = false; },
         [&] { group.blocksRaycasts = true; }},
        {"not a target", [&] { image->raycastTarget = false; },
         [&] { image->raycastTarget = true; }},
        {"image disabled", [&] { image->SetEnabled(false); }, [&] { image->SetEnabled(true); }},
    };
    // Goes up by one for the tap while the panel is hidden and must stay put for the tap after
    // show(). That second tap proves the panel blocks again, so one way of hiding cannot help the
    // next one pass.
    int expected = 0;
    for (const Hide& h : hides) {
        SCOPED_TRACE(h.name);
        h.hide();
        Tap({200, 150});
        EXPECT_EQ(clicksA, ++expected);
        h.show();
        Tap({200, 150});
        EXPECT_EQ(clicksA, expected);
    }
}

TEST_F(UiEventsTest, AClickNeedsTheReleaseOnTheSameButton) {
    Button& a = scene.MakeButton(canvas, "A", {100, 100, 200, 100}, clicksA);
    scene.MakeButton(canvas, "B", {400, 100, 200, 100}, clicksB);

    Send(Action::Down, {200, 150});
    EXPECT_TRUE(a.pressed());
    // The pointer stays tied to A, so B gets no click from a release that merely ends on it.
    Send(Action::Move, {500, 150});
    Send(Action::Up, {500, 150});  // released on B
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
    EXPECT_FALSE(a.pressed());

    Send(Action::Down, {200, 150});
    Send(Action::Move, {900, 900});
    // What counts is where the finger is released, not whether it left the button on the way.
    Send(Action::Move, {210, 160});
    Send(Action::Up, {210, 160});  // dragged out and back in
    EXPECT_EQ(clicksA, 1);

    // A Down that hits nothing ties the pointer to no button, so the Up over A has no press to
    // complete.
    Send(Action::Down, {900, 900});  // down on nothing, up on A
    Send(Action::Up, {200, 150});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(UiEventsTest, PressShrinksTheButtonUntilRelease) {
    Button& a = scene.MakeButton(canvas, "A", {100, 100, 200, 100}, clicksA);
    // Starting from 2 shows that pressing multiplies the button's own scale and that release
    // brings back 2, not 1.
    a.transform().localScale = {2.f, 2.f};
    Send(Action::Down, {200, 150});
    EXPECT_EQ(a.transform().localScale,
              (Vec2{2.f * Button::kPressedScale, 2.f * Button::kPressedScale}));
    Send(Action::Up, {1000, 1000});
    EXPECT_EQ(a.transform().localScale, (Vec2{2.f, 2.f}));

    Send(Action::Down, {200, 150});
    // Hiding the button ends the press at once and restores its scale. The later Up finds no
    // press, even though the button is active again by then.
    a.gameObject().SetActive(false);  // hidden while held
    EXPECT_EQ(a.transform().localScale, (Vec2{2.f, 2.f}));
    a.gameObject().SetActive(true);
    Send(Action::Up, {200, 150});
    EXPECT_EQ(clicksA, 0);
}

TEST_F(UiEventsTest, ANonInteractableButtonSwallowsButIgnoresTaps) {
    // Under has the same rectangle as A, so a tap that slipped through the disabled button would
    // show up in clicksB.
    scene.MakeButton(canvas, "Under", {100, 100, 200, 100}, clicksB);
    Button& a = scene.MakeButton(canvas, "A", {100, 100, 200, 100}, clicksA);
    a.interactable = false;
    Send(Action::Down, {200, 150});
    EXPECT_FALSE(a.pressed());
    EXPECT_EQ(a.transform().localScale, (Vec2{1.f, 1.f}));
    Send(Action::Up, {200, 150});
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
    // Calling Click directly obeys interactable too, not just the pointer path.
    a.Click();
    EXPECT_EQ(clicksA, 0);
    a.interactable = true;
    Tap({200, 150});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(UiEventsTest, EachFingerIsTrackedOnItsOwn) {
    Button& a = scene.MakeButton(canvas, "A", {100, 100, 200, 100}, clicksA);
    Button& b = scene.MakeButton(canvas, "B", {400, 100, 200, 100}, clicksB);
    Send(Action::Down, {200, 150}, 1);
    Send(Action::Down, {500, 150}, 2);
    EXPECT_TRUE(a.pressed());
    EXPECT_TRUE(b.pressed());
    EXPECT_TRUE(IsPointerTaken(world, 1));
    Send(Action::Move, {500, 150}, 1);  // finger 1 slides onto B: still A's pointer
    // Both fingers are over B now, but finger 2 made the press there, so its release gives B one
    // click and leaves A held.
    Send(Action::Up, {500, 150}, 2);
    EXPECT_EQ(clicksB, 1);
    EXPECT_TRUE(a.pressed());
    // Finger 1 is back over A, so its release completes the press it began there, and its id
    // becomes free.
    Send(Action::Up, {200, 150}, 1);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(IsPointerTaken(world, 1));
}

TEST_F(UiEventsTest, ALabelInsideAButtonPassesTheTapToIt) {
    Button& a = scene.MakeButton(canvas, "A", {100, 100, 200, 100}, clicksA);
    // The label fills the button and is itself a raycast target, so the tap hits it first and has
    // to be passed up to the parent.
    GameObject& label = scene.MakeBox(a.gameObject(), "Label", {0, 0, 200, 100});
    label.AddComponent<Text>().raycastTarget = true;
    Tap({200, 150});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(UiEventsTest, AHandlerDestroyedWhileHeldGetsNothingMore) {
    Button& a = scene.MakeButton(canvas, "A", {100, 100, 200, 100}, clicksA);
    Send(Action::Down, {200, 150});
    // The button goes away while pointer 0 is still tied to it. The events after the frame must
    // not reach the destroyed object, and the id must be free at the end. The reference a is not
    // used past this point.
    world.Destroy(a.gameObject());
    world.Frame(1.f / 60.f);
    Send(Action::Move, {210, 150});
    Send(Action::Up, {200, 150});
    EXPECT_EQ(clicksA, 0);
    EXPECT_FALSE(IsPointerTaken(world, 0));
}

TEST_F(UiEventsTest, DraggingASliderSetsItsValue) {
    GameObject& o = scene.MakePanel(canvas, "Volume", {100, 500, 400, 50});
    auto& slider = o.AddComponent<Slider>();
    slider.minValue = 0.f;
    slider.maxValue = 100.f;
    GameObject& fill = scene.MakeBox(o, "Fill", {0, 0, 400, 50});
    slider.fillRect = fill.GetComponent<RectTransform>();
    std::vector<float> seen;
    slider.onValueChanged = [&](float v) { seen.push_back(v); };
    Send(Action::Down, {200, 525});
    Send(Action::Move, {400, 525});
    Send(Action::Move, {900, 525});  // past the end: clamped
    Send(Action::Up, {900, 525});
    // The track starts at x 100 and is 400 wide: (200 - 100) / 400 gives 25 and (400 - 100) / 400
    // gives 75. At 900 the ratio is 2, clamped to 100. The Up at the same place adds no fourth
    // entry.
    EXPECT_EQ(seen, (std::vector<float>{25.f, 75.f, 100.f}));
    // The fill shows the value through its right anchor, which takes the normalized value.
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1.f);
    slider.SetValue(250.f);
    EXPECT_FLOAT_EQ(slider.value(), 100.f);
    // 250 is clamped to 100, which the slider already holds, so the callback is not called again.
    EXPECT_EQ(seen.size(), 3u);
    slider.wholeNumbers = true;
    slider.SetValue(42.4f);
    // 42.4 is rounded to 42, and the normalized value follows the rounded one: 42 / 100 = 0.42.
    EXPECT_FLOAT_EQ(slider.value(), 42.f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.42f);
}

}  // namespace
}  // namespace engine
