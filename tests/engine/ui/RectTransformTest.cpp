/*
 * Checks how a UI box turns its anchors, pivot, offset and size into a rectangle on a 1080 x 1920
 * screen. The tests hang boxes under one canvas, or under each other, and compare the resolved
 * rectangle with one worked out by hand. Rectangles are read straight after the fields are set,
 * without running a frame, so a box has to resolve through its parents when asked.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The tolerance absorbs float rounding from factors such as 0.95.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
  protected:
    RectTransform& Box(GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                       Vec2 position, Vec2 sizeDelta) {
        GameObject& o = world.CreateObject("box", &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.pivot = pivot;
        rt.anchoredPosition = position;
        rt.sizeDelta = sizeDelta;
        return rt;
    }

    World world;
    // Built by a lambda so that the reference is bound to an object that already has its Canvas.
    // It uses world, which therefore has to be declared above it.
    GameObject& canvas = [this]() -> GameObject& {
        GameObject& c = world.CreateObject("Canvas");
        c.AddComponent<Canvas>();
        return c;
    }();
};

TEST_F(RectTransformTest, CanvasRootCoversTheScreen) {
    ASSERT_NE(canvas.GetComponent<RectTransform>(), nullptr);
    ExpectRect(canvas.GetComponent<RectTransform>()->rect(), {0, 0, 1080, 1920});
}

struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
};

TEST_F(RectTransformTest, ResolvesAnchorsPivotAndOffsetsInTheRoot) {
    // Size is the anchor span times the parent size, plus sizeDelta. The pivot point is the anchor
    // span taken at the pivot, plus the position, and the box starts pivot * size before it. For
    // the bottom-right case: 1080 - 10 - 200 = 870 and 1920 - 10 - 100 = 1810.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50}, {490, 935, 100, 50}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}},
        {"y grows down",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 100},
         {100, 50},
         {490, 1035, 100, 50}},
        {"bottom-right pivot",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {200, 100},
         {870, 1810, 200, 100}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {},
         {-40, -100},
         {20, 50, 1040, 1820}},
        {"top strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {0, 10, 1080, 80}},
        {"pivot offsets a point anchor",
         {0.5f, 0},
         {0.5f, 0},
         {0, 1},
         {},
         {100, 40},
         {540, -40, 100, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(Box(canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta).rect(),
                   c.expected);
    }
}

TEST_F(RectTransformTest, NestedBoxesComposeTheParentBox) {
    RectTransform& panel = Box(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 600});
    RectTransform& inner = Box(panel.gameObject(), {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-20, -20});
    // The anchors span 400 x 300 of the panel, centred on (300, 350); 20 less each way leaves 380
    // x 280 starting at (110, 210).
    ExpectRect(inner.rect(), {110, 210, 380, 280});
    RectTransform& corner = Box(inner.gameObject(), {1, 1}, {1, 1}, {1, 1}, {}, {50, 50});
    ExpectRect(corner.rect(), {440, 440, 50, 50});
}

TEST_F(RectTransformTest, ScaleShrinksAboutThePivotAndCarriesToChildren) {
    RectTransform& button = Box(canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 100});
    RectTransform& label = Box(button.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    RectTransform& badge = Box(button.gameObject(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {}, {20, 20});
    button.transform().localScale = {0.5f, 0.5f};
    ExpectRect(button.rect(), {150, 175, 100, 50});
    ExpectRect(label.rect(), button.rect());
    // The button's scaled top-right corner is (250, 175), and the badge is a 20 x 20 box halved to
    // 10 x 10 around it.
    ExpectRect(badge.rect(), {245, 170, 10, 10});
    // size() stays in unscaled units, while scale() includes what the parent passes down.
    EXPECT_EQ(label.size(), (Vec2{200, 100}));
    EXPECT_EQ(label.scale(), (Vec2{0.5f, 0.5f}));

    // Scaling about a corner pivot keeps that corner in place.
    RectTransform& bar = Box(canvas, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {300, 40});
    bar.transform().localScale = {0.95f, 0.95f};
    ExpectRect(bar.rect(), {10, 20, 285, 38});
}

TEST_F(RectTransformTest, ObjectsWithoutABoxUseTheirParentsBox) {
    RectTransform& panel = Box(canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {300, 300});
    GameObject& plain = world.CreateObject("plain", &panel.gameObject());
    ExpectRect(RectTransform::RectOf(plain), panel.rect());
    GameObject& loose = world.CreateObject("loose");
    // With no parent to ask, the whole screen is the fallback.
    ExpectRect(RectTransform::RectOf(loose), {0, 0, 1080, 1920});
}

TEST_F(RectTransformTest, NegativeSizesCollapseToZero) {
    // The size is clamped before the pivot offset is taken; half of -10 would otherwise move the
    // corner to (545, 965).
    ExpectRect(Box(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {-10, -10}).rect(),
               {540, 960, 0, 0});
}

}  // namespace
}  // namespace engine
