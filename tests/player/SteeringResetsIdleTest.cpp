// Steering keeps the pause away: the idle countdown starts again while the joystick drives,
// and only while no popup is up.
#include <gtest/gtest.h>

#include <limits>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "player/JoystickController.h"
#include "player/SteeringResetsIdle.h"

namespace player {
namespace {

constexpr float kStep = 1.f / 60;

TEST(SteeringResetsIdle, SteeringRestartsTheCountdownUnlessAPopupIsUp) {
    struct Case {
        const char* name;
        engine::Vec2 stick;
        bool popupShow;
        float before;
        float after;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float idleSeconds = app::test::ShippedData().idleSeconds;
    for (const Case c : {Case{"steering", {1.f, 0.f}, false, 3.f, idleSeconds},
                         Case{"thumb at rest", {0.f, 0.f}, false, 3.f, 3.f},
                         Case{"popup up", {0.f, 1.f}, true, inf, inf}}) {
        SCOPED_TRACE(c.name);
        engine::World world;
        auto& popups = world.CreateObject("Popups").AddComponent<core::PopupState>();
        app::TunePopups(popups, app::test::ShippedData());
        // Only its direction is read: the stick itself never needs to run.
        auto& stick =
            world.CreateObject("Stick", nullptr, false).AddComponent<JoystickController>();
        auto& idle = world.CreateObject("Idle").AddComponent<SteeringResetsIdle>();
        idle.joystick = &stick;
        idle.popups = &popups;
        popups.isPopupShow = c.popupShow;
        popups.time = c.before;
        stick.joystickVec = c.stick;
        world.Frame(kStep);
        EXPECT_EQ(popups.time, c.after);
    }
}

}  // namespace
}  // namespace player
