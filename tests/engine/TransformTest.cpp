// World placement through parents, and re-parenting rules.
#include <gtest/gtest.h>

#include "engine/CaseName.h"
#include "engine/LogCapture.h"
#include "engine/World.h"

namespace engine::test {
namespace {

using test::PrintTo;  // cases print as their names

// Slack for the turned cases, where the sine and cosine of 90 degrees do not come out as exact
// floats.
constexpr float kTolerance = 1e-4f;

// One row of the table: a parent's pose, a child's local point and the world point that must
// follow. Rotation is in degrees, counter-clockwise: the Rotated row turns (1, 0) by 90 into (0,
// 1).
struct PlacementCase {
    const char* name;
    Vec2 parentPosition;
    float parentRotation;
    Vec2 parentScale;
    Vec2 childLocal;
    Vec2 childWorld;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, ChildWorldPositionComposesTheParentAndInvertsBack) {
    const PlacementCase& tc = GetParam();
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().localPosition = tc.parentPosition;
    parent.transform().localRotation = tc.parentRotation;
    parent.transform().localScale = tc.parentScale;
    GameObject& child = world.CreateObject("child", &parent);
    child.transform().localPosition = tc.childLocal;

    const Vec2 at = child.transform().position();
    EXPECT_NEAR(at.x, tc.childWorld.x, kTolerance);
    EXPECT_NEAR(at.y, tc.childWorld.y, kTolerance);
    // Now the other way: SetPosition takes a world point and has to solve for the local one. In
    // the All row (1, 4) less the parent's (1, 2) is (0, 2), turned back by 90 degrees (2, 0),
    // divided by the scale (1, 0).
    child.transform().SetPosition(tc.childWorld);
    EXPECT_NEAR(child.transform().localPosition.x, tc.childLocal.x, kTolerance);
    EXPECT_NEAR(child.transform().localPosition.y, tc.childLocal.y, kTolerance);
}

// The parent's offset must come last. In the All row (1, 0) scales to (2, 0), turns to (0, 2) and
// only then moves by (1, 2) to (1, 4).
INSTANTIATE_TEST_SUITE_P(
    Transform, Placement,
    ::testing::Values(
        PlacementCase{"Offset", {1.f, 2.f}, 0.f, {1.f, 1.f}, {3.f, 4.f}, {4.f, 6.f}},
        PlacementCase{"Rotated", {0.f, 0.f}, 90.f, {1.f, 1.f}, {1.f, 0.f}, {0.f, 1.f}},
        PlacementCase{"Scaled", {0.f, 0.f}, 0.f, {2.f, 3.f}, {1.f, 1.f}, {2.f, 3.f}},
        PlacementCase{"All", {1.f, 2.f}, 90.f, {2.f, 2.f}, {1.f, 0.f}, {1.f, 4.f}},
        PlacementCase{"Mirrored", {0.f, 0.f}, 0.f, {-1.f, 1.f}, {2.f, 0.f}, {-2.f, 0.f}}),
    CaseName{});

TEST(Transform, ScaleAndRotationCompose) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().localScale = {2.f, 0.5f};
    parent.transform().localRotation = 30.f;
    GameObject& child = world.CreateObject("child", &parent);
    child.transform().localScale = {3.f, 4.f};
    // SetRotation takes a world angle, so the parent's 30 degrees come off and 15 are stored.
    // Scales multiply per axis instead: 2 * 3 and 0.5 * 4.
    child.transform().SetRotation(45.f);
    EXPECT_EQ(child.transform().lossyScale(), (Vec2{6.f, 2.f}));
    EXPECT_FLOAT_EQ(child.transform().localRotation, 15.f);
    EXPECT_FLOAT_EQ(child.transform().rotation(), 45.f);
}

TEST(Transform, ReparentingKeepsTheWorldPositionOnlyWhenAsked) {
    World world;
    GameObject& a = world.CreateObject("a");
    a.transform().localPosition = {10.f, 0.f};
    GameObject& b = world.CreateObject("b");
    b.transform().localPosition = {0.f, 5.f};
    GameObject& child = world.CreateObject("child", &a);
    child.transform().localPosition = {1.f, 1.f};

    // With true the child stays at its world place (11, 1), so its local position is rewritten
    // against b: (11, 1) - (0, 5) = (11, -4).
    child.transform().SetParent(&b, true);
    EXPECT_EQ(child.transform().position(), (Vec2{11.f, 1.f}));
    EXPECT_EQ(child.transform().localPosition, (Vec2{11.f, -4.f}));
    // Without the flag the local position is kept and the child jumps: (10, 0) + (11, -4) = (21,
    // -4).
    child.transform().SetParent(&a);
    EXPECT_EQ(child.transform().localPosition, (Vec2{11.f, -4.f}));
    EXPECT_EQ(child.transform().position(), (Vec2{21.f, -4.f}));
    // Both ends of the link have to change: the old parent drops the child and the new one can
    // find it.
    EXPECT_TRUE(b.transform().children().empty());
    EXPECT_EQ(a.FindChild("child"), &child);
}

TEST(Transform, AParentInsideTheObjectIsRefused) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid", &root);
    GameObject& leaf = world.CreateObject("leaf", &mid);
    // Made before the refused calls so that it is there to record their errors. Either call would
    // close a loop in the parent chain, so the tree must stay as it was.
    const LogCapture capture;
    root.transform().SetParent(&leaf);
    root.transform().SetParent(&root);
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_EQ(leaf.transform().parent(), &mid);
    EXPECT_TRUE(capture.Has(log::Level::Error, "cannot put 'root' under 'leaf'"));
    EXPECT_EQ(root.FindChild("mid/leaf"), &leaf);
    EXPECT_EQ(root.FindChild("mid/nothing"), nullptr);
}

TEST(Transform, SiblingOrderCanBeChanged) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& first = world.CreateObject("first", &parent);
    GameObject& second = world.CreateObject("second", &parent);
    EXPECT_EQ(first.transform().GetSiblingIndex(), 0);
    // Moving first to the end closes the gap it leaves, so second slides down to index 0.
    first.transform().SetAsLastSibling();
    EXPECT_EQ(first.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(second.transform().GetSiblingIndex(), 0);
}

}  // namespace
}  // namespace engine::test
