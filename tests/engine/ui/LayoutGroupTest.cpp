/*
 * Checks that a layout group places the active children of a box one after another along its axis,
 * by comparing their rectangles after Arrange with ones worked out by hand.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

class LayoutGroupTest : public ::testing::Test {
  protected:
    World world;
    testing::UiTestScene scene{world};
    GameObject& canvas = scene.MakeCanvas();
    GameObject& list = scene.MakeBox(canvas, "List", {100, 100, 400, 1000});
    GameObject& a = scene.MakeBox(list, "A", {0, 0, 200, 100});
    GameObject& b = scene.MakeBox(list, "B", {0, 0, 300, 50});
    GameObject& c = scene.MakeBox(list, "C", {0, 0, 100, 80});
    LayoutGroup& group = list.AddComponent<LayoutGroup>();

    Rect R(GameObject& o) const { return o.GetComponent<RectTransform>()->rect(); }
};

TEST_F(LayoutGroupTest, StacksChildrenWithSpacingAndPadding) {
    group.spacing = 10.f;
    group.padding = {20.f, 20.f, 30.f, 0.f};
    group.crossAlignment = LayoutAlign::Start;
    b.SetActive(false);  // inactive children take no room
    group.Arrange();
    // Padding reads left, right, top, bottom: A starts at 100 + 20 and 100 + 30, and C follows at
    // 130 + 100 + 10 = 240.
    EXPECT_EQ(R(a), (Rect{120, 130, 200, 100}));
    EXPECT_EQ(R(c), (Rect{120, 240, 100, 80}));

    b.SetActive(true);
    group.crossAlignment = LayoutAlign::Center;
    group.childAlignment = LayoutAlign::End;  // the column sits at the bottom
    group.Arrange();
    // The padded width runs from 120 to 480, so C is centred on 300. The bottom edge is 1100,
    // giving C 1100 - 80 = 1020 and B 1020 - 10 - 50 = 960.
    EXPECT_EQ(R(c), (Rect{250, 1020, 100, 80}));
    EXPECT_EQ(R(b), (Rect{150, 960, 300, 50}));
}

TEST_F(LayoutGroupTest, RowsCanStretchAcrossAndKeepPivotsForScaling) {
    group.axis = LayoutAxis::Horizontal;
    group.stretchCross = true;
    group.Arrange();
    EXPECT_EQ(R(a), (Rect{100, 100, 200, 1000}));
    EXPECT_EQ(R(b), (Rect{300, 100, 300, 1000}));
    a.transform().localScale = {0.5f, 0.5f};
    // The unscaled box has its centre at (200, 600); half of 200 x 1000 around it starts at (150,
    // 350).
    EXPECT_EQ(R(a), (Rect{150, 350, 100, 500}));  // still about its centre
}

}  // namespace
}  // namespace engine
