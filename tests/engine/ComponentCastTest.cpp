// A component as one of its classes: the same answers as dynamic_cast, also when asked again
// (answers are kept per class), across the tree to an interface at another address, and
// const.
#include <gtest/gtest.h>

#include "engine/ComponentCast.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine::test {
namespace {

struct Shape : Component {};
struct Circle : Shape {};
struct Clickable {
    virtual ~Clickable() = default;
    int clicks = 7;
};
// Clickable comes second: its part of a Button sits at another address than the Component.
struct Button : Component, Clickable {};

TEST(ComponentCast, AnswersAsDynamicCastEachTime) {
    World world;
    GameObject& o = world.CreateObject("o");
    Component* shape = &o.AddComponent<Shape>();
    Component* circle = &o.AddComponent<Circle>();
    Component* button = &o.AddComponent<Button>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(As<Shape>(shape), dynamic_cast<Shape*>(shape));
        EXPECT_EQ(As<Circle>(shape), nullptr);
        EXPECT_EQ(As<Shape>(circle), dynamic_cast<Shape*>(circle));
        EXPECT_EQ(As<Circle>(circle), dynamic_cast<Circle*>(circle));
        EXPECT_EQ(As<Shape>(button), nullptr);
        EXPECT_EQ(As<Clickable>(shape), nullptr);
        Clickable* clickable = As<Clickable>(button);
        ASSERT_EQ(clickable, dynamic_cast<Clickable*>(button));
        EXPECT_EQ(clickable->clicks, 7);
        const Component* fixed = circle;
        EXPECT_EQ(As<const Circle>(fixed), dynamic_cast<const Circle*>(fixed));
        EXPECT_EQ(As<Shape>(static_cast<Component*>(nullptr)), nullptr);
    }
    EXPECT_EQ(o.GetComponent<Clickable>(), dynamic_cast<Clickable*>(button));
    EXPECT_EQ(o.GetComponent<Circle>(), circle);
}

}  // namespace
}  // namespace engine::test
