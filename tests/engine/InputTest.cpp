// The pointer stream: which pointers are down after each frame's events.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"

namespace engine {
namespace {

using Action = PointerEvent::Action;

TEST(Input, TracksEachPointerByItsId) {
    Input input;
    input.Push({Action::Down, 0, {10.f, 20.f}});
    input.Push({Action::Down, 7, {500.f, 900.f}});
    input.Push({Action::Move, 7, {510.f, 910.f}});
    input.Push({Action::Move, 3, {1.f, 1.f}});  // a finger that never went down
    EXPECT_EQ(input.BeginFrame().size(), 4u);
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_EQ(input.pointers()[1].position, (Vec2{510.f, 910.f}));
    EXPECT_EQ(input.lastPosition(), (Vec2{1.f, 1.f}));

    input.Push({Action::Up, 0, {12.f, 22.f}});
    input.Push({Action::Up, 9, {0.f, 0.f}});  // unknown ids are ignored
    EXPECT_EQ(input.BeginFrame().size(), 2u);
    ASSERT_EQ(input.pointers().size(), 1u);
    EXPECT_EQ(input.pointers()[0].id, 7);
    EXPECT_TRUE(input.BeginFrame().empty()) << "events are handed out once";
}

}  // namespace
}  // namespace engine
