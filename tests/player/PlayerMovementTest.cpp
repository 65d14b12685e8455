/*
 * Drives PlayerMovement frame by frame with a hand-set joystick direction and checks where the
 * player ends up and whether the walk flag is set. The fixture wires a joystick that stays
 * inactive to a player with animator, controller and movement. A test first runs one frame, which
 * starts the movement and fixes its time sample, then writes joystickVec and runs further frames.
 */
#include "player/PlayerMovement.h"

#include <gtest/gtest.h>

#include "core/PopupState.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "player/JoystickController.h"
#include "player/PlayerController.h"

namespace player {
namespace {

using engine::Vec2;

constexpr float kSpeed = 3.f;
constexpr float kTol = 1e-4f;

class Movement : public ::testing::Test {
  protected:
    Movement() {
        // The joystick only hands over its direction here; it never starts.
        joystick =
            &world.CreateObject("Joystick", nullptr, false).AddComponent<JoystickController>();
        // The player stays inactive until its fields are set, so nothing starts with a null
        // joystick or a speed not yet given.
        engine::GameObject& player = world.CreateObject("Player", nullptr, false);
        anim = &player.AddComponent<engine::Animator>();
        player.AddComponent<PlayerController>();
        movement = &player.AddComponent<PlayerMovement>();
        movement->movementJoystick = joystick;
        movement->playerSpeed = kSpeed;
        player.SetActive(true);
        body = &player.transform();
    }
    [[nodiscard]] Vec2 At() const { return body->position(); }
    [[nodiscard]] bool Walking() const { return anim->GetBool(PlayerController::kMovingParameter); }

    engine::World world;
    JoystickController* joystick = nullptr;
    engine::Animator* anim = nullptr;
    PlayerMovement* movement = nullptr;
    engine::Transform* body = nullptr;
};

TEST_F(Movement, EveryFrameMovesTheDistanceOfTheFirstFrame) {
    world.Frame(0.02f);  // starts: samples 0.02 s
    joystick->joystickVec = {0.6f, 0.8f};
    // 3 units/s for 0.02 s gives 0.06 a frame, or (0.036, 0.048) for this direction. The later
    // frame lengths of 0.05, 0.01 and 0.1 s do not change it.
    const Vec2 step = Vec2{0.6f, 0.8f} * (kSpeed * 0.02f);
    Vec2 expected = At();
    for (float frame : {0.05f, 0.01f, 0.1f}) {
        world.Frame(frame);
        expected += step;
        EXPECT_NEAR(At().x, expected.x, kTol);
        EXPECT_NEAR(At().y, expected.y, kTol);
    }
}

TEST_F(Movement, AFrozenGameOrAPopupHoldsTheDinosaurUntilTheNextTouch) {
    auto& popups = world.CreateObject("Popups").AddComponent<core::PopupState>();
    core::PopupState::Instance = &popups;
    world.Frame(0.02f);
    joystick->joystickVec = {1.f, 0.f};
    // The second pass begins with the thumb still down from the end of the first, so walking
    // simply carries on.
    for (const bool byPopup : {false, true}) {
        SCOPED_TRACE(byPopup ? "popup" : "time scale 0");
        world.Frame(0.02f);
        ASSERT_TRUE(Walking());
        if (byPopup)
            popups.isPopupShow = true;
        else
            world.SetTimeScale(0.f);
        const Vec2 held = At();
        world.Frame(0.02f);
        EXPECT_EQ(At(), held) << "the thumb is still down, the game is frozen";
        EXPECT_FALSE(Walking());
        popups.isPopupShow = false;
        world.SetTimeScale(1.f);
        world.Frame(0.02f);
        EXPECT_EQ(At(), held) << "the same touch does not steer again";
        // The zero direction for one frame is what lifts the hold; without it the next push would
        // be ignored.
        joystick->joystickVec = {};  // lifted
        world.Frame(0.02f);
        joystick->joystickVec = {1.f, 0.f};  // and put down anew
        world.Frame(0.02f);
        EXPECT_GT(At().x, held.x);
    }
    // Instance is static and would otherwise point at a component that dies with this test's
    // world.
    core::PopupState::Instance = nullptr;
}

TEST_F(Movement, AFirstFrameWithoutTimeStepsAtSixtyHertz) {
    // A first frame of length 0 would make every later step 0 as well, so a fixed 1/60 s takes its
    // place.
    world.Frame(0.f);
    EXPECT_FLOAT_EQ(movement->frameTime(), 1.f / 60.f);
}

TEST_F(Movement, ASidewaysDragMovesToo) {
    world.Frame(0.02f);
    joystick->joystickVec = {-1.f, 0.f};
    world.Frame(0.02f);
    EXPECT_NEAR(At().x, -kSpeed * 0.02f, kTol);
    EXPECT_FLOAT_EQ(At().y, 0.f);
}

TEST_F(Movement, ReleasingStopsAtOnce) {
    world.Frame(0.02f);
    joystick->joystickVec = {0.f, 1.f};
    world.Frame(0.02f);
    const Vec2 stopped = At();
    joystick->joystickVec = {};
    world.Frame(0.02f);
    EXPECT_EQ(At(), stopped);
}

TEST_F(Movement, TheWalkAnimationFollowsTheSteering) {
    world.Frame(0.02f);
    EXPECT_FALSE(Walking());
    joystick->joystickVec = {0.f, 1.f};
    world.Frame(0.02f);
    EXPECT_TRUE(Walking());
    // Stood still by someone else while the thumb stays down: it walks again.
    movement->gameObject().GetComponent<PlayerController>()->Standing();
    // The direction has not changed since the last frame, so walking must be renewed from the held
    // direction and not just when it changes.
    world.Frame(0.02f);
    EXPECT_TRUE(Walking());
    joystick->joystickVec = {};
    world.Frame(0.02f);
    EXPECT_FALSE(Walking());
}

}  // namespace
}  // namespace player
