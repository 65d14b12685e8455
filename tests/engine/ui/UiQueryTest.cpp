/*
 * Builds one small UI tree in a World, then checks the list CollectUi makes of it and the
 * rectangles FindUiRect gives by name. The list is compared index by index, so its order is pinned
 * too: a parent comes before its children, and siblings follow in the order they were made.
 */
#include "engine/ui/UiQuery.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

TEST(UiQueryTest, ListsVisibleNamedElementsWithKindsTextsAndState) {
    World world;
    testing::UiTestScene scene(world);
    GameObject& canvas = scene.MakeCanvas("HUD");
    GameObject& popup = scene.MakePanel(canvas, "Popup1_Pause", {100, 100, 800, 800});
    int clicks = 0;
    Button& resume = scene.MakeButton(popup, "Resume", {200, 600, 300, 100}, clicks);
    // The label's text is expected twice, on the label itself and as the text of the button above
    // it; a button without such a child gets an empty text.
    scene.MakeBox(resume.gameObject(), "Label", {0, 0, 300, 100}).AddComponent<Text>().text =
        "RESUME";
    Button& off = scene.MakeButton(popup, "WatchAdsBomb", {550, 600, 300, 100}, clicks);
    off.interactable = false;
    scene.MakePanel(popup, "Icon", {120, 120, 50, 50});
    scene.MakeBox(popup, "", {0, 0, 10, 10});  // unnamed: not listed
    scene.MakePanel(canvas, "Volume", {0, 0, 10, 10}).AddComponent<Slider>();
    GameObject& hidden = scene.MakePanel(canvas, "Hidden", {0, 0, 10, 10});
    // The panel is active and named, so its zero alpha alone keeps it out of the results.
    hidden.AddComponent<CanvasGroup>().alpha = 0.f;

    struct Expect {
        const char* name;
        const char* kind;
        const char* text;
        bool interactable;
    };
    const Expect expected[] = {
        {"HUD", "canvas", "", false},          {"Popup1_Pause", "panel", "", false},
        {"Resume", "button", "RESUME", true},  {"Label", "text", "RESUME", false},
        {"WatchAdsBomb", "button", "", false}, {"Icon", "image", "", false},
        {"Volume", "slider", "", true},
    };
    const auto ui = CollectUi(world);
    // This must stop the test on a mismatch, because the loop below indexes expected by the size
    // of ui.
    ASSERT_EQ(ui.size(), std::size(expected));
    for (std::size_t i = 0; i < ui.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(ui[i].name, expected[i].name);
        EXPECT_EQ(ui[i].kind, expected[i].kind);
        EXPECT_EQ(ui[i].text, expected[i].text);
        EXPECT_EQ(ui[i].interactable, expected[i].interactable);
    }
    // The rectangle is absolute: the popup's corner (100, 100) plus the button's own (200, 600)
    // gives (300, 700).
    EXPECT_EQ(ui[2].rect, (Rect{300, 700, 300, 100}));

    EXPECT_EQ(FindUiRect(world, "Resume"), (Rect{300, 700, 300, 100}));
    EXPECT_FALSE(FindUiRect(world, "Hidden").has_value());
    // Resume itself stays active; switching off its parent is enough to hide it.
    popup.SetActive(false);
    EXPECT_FALSE(FindUiRect(world, "Resume").has_value());
}

}  // namespace
}  // namespace engine
