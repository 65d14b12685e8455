// The player object's touch-drag input is locked while a popup shows.
#include <gtest/gtest.h>

#include "PlayerManagerFixture.h"
#include "platform/packages/TouchDrag.h"

namespace player::test {
namespace {

class SteeringLock : public PlayerRun {
  protected:
    SteeringLock() {
        // Every player object also carries the drag-to-move input.
        for (engine::Prefab& t : templates)
            t.build = [build = t.build](engine::GameObject& o) {
                build(o);
                o.AddComponent<platform::TouchDrag>().dragEnabled = false;
            };
    }
};

TEST_F(SteeringLock, TouchInputIsOffWhileAPopupShowsAndBackOnTheFrameAfter) {
    const platform::TouchDrag& drag =
        *SpawnPlayer(0).gameObject().GetComponent<platform::TouchDrag>();
    EXPECT_TRUE(drag.touchInput());
    popup->isPopupShow = true;
    world.Frame(kStep);
    EXPECT_FALSE(drag.touchInput());
    popup->isPopupShow = false;
    world.Frame(kStep);
    EXPECT_TRUE(drag.touchInput());
}

}  // namespace
}  // namespace player::test
