// The game and real clocks, the time scale and the fixed step.
#include <gtest/gtest.h>

#include <limits>

#include "engine/CallLog.h"
#include "engine/CaseName.h"
#include "engine/FrameRunner.h"
#include "engine/Recorder.h"

namespace engine::test {
namespace {

using test::PrintTo;  // cases print as their names

// One frame's input, `step` and `timeScale`, followed by the two deltas expected from it.
struct StepCase {
    const char* name;
    float step;
    float timeScale;
    float unscaled;
    float game;
};

class FrameSteps : public ::testing::TestWithParam<StepCase> {};

// The real step is limited to between 0 and 0.1 s first and scaled second. A 0.5 s stall at double
// speed therefore gives 0.1 * 2 = 0.2 s of game time; capping after scaling would give 0.1.
TEST_P(FrameSteps, GameStepIsTheCappedUnscaledStepTimesTheScale) {
    const StepCase& tc = GetParam();
    World world;
    world.SetTimeScale(tc.timeScale);
    world.Frame(tc.step);
    EXPECT_FLOAT_EQ(world.unscaledDeltaTime(), tc.unscaled);
    EXPECT_FLOAT_EQ(world.deltaTime(), tc.game);
    // After a single frame in a new world each running total equals that frame's step. The
    // expected float is widened, since the totals are doubles.
    EXPECT_DOUBLE_EQ(world.realtime(), static_cast<double>(tc.unscaled));
    EXPECT_DOUBLE_EQ(world.time(), static_cast<double>(tc.game));
}

// Comparisons with NaN are false, so a limit built from plain comparisons can let it through. One
// such step added to a running clock would leave it NaN for good.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Clock, FrameSteps,
    ::testing::Values(StepCase{"Headless", kFrameStep, 1.f, kFrameStep, kFrameStep},
                      StepCase{"HalfSpeed", 0.05f, 0.5f, 0.05f, 0.025f},
                      StepCase{"DoubleSpeed", 0.05f, 2.f, 0.05f, 0.1f},
                      StepCase{"Paused", kFrameStep, 0.f, kFrameStep, 0.f},
                      StepCase{"StallIsCapped", 0.5f, 1.f, 0.1f, 0.1f},
                      StepCase{"StallIsCappedBeforeScaling", 0.5f, 2.f, 0.1f, 0.2f},
                      StepCase{"NegativeStepIsNothing", -1.f, 1.f, 0.f, 0.f},
                      StepCase{"NotANumberIsNothing", kNaN, 1.f, 0.f, 0.f},
                      StepCase{"InfiniteStepIsCapped", kInf, 1.f, 0.1f, 0.1f},
                      StepCase{"NegativeScaleIsPause", kFrameStep, -1.f, kFrameStep, 0.f},
                      StepCase{"NotANumberScaleIsPause", kFrameStep, kNaN, kFrameStep, 0.f}),
    CaseName{});

// `fixedSteps` is the total expected over all `frames`: frames * step * timeScale * 50.
struct FixedCase {
    const char* name;
    float step;
    float timeScale;
    int frames;
    int fixedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, OneFixedStepPerFiftiethOfAGameSecond) {
    const FixedCase& tc = GetParam();
    CallLog log;  // outlives the world, whose end still calls back
    World world;
    Recorder& r = world.CreateObject("o").AddComponent<Recorder>(log, "r").Mute(kFrameCallbacks);
    float fixedDelta = 0.f;
    // Sampled inside the callback because deltaTime reads as the fixed step only while fixed
    // updates run.
    r.On(Callback::FixedUpdate, [&] { fixedDelta = world.deltaTime(); });
    world.SetTimeScale(tc.timeScale);
    RunFrames(world, tc.frames, tc.step);
    EXPECT_EQ(r.count(Callback::FixedUpdate), tc.fixedSteps);
    // The paused case never enters the callback, so fixedDelta keeps its initial 0.
    if (tc.fixedSteps > 0) {
        EXPECT_FLOAT_EQ(fixedDelta, FrameClock::kFixedStep);
    }
    EXPECT_FLOAT_EQ(world.deltaTime(), tc.step * tc.timeScale) << "restored after the steps";
}

// Sixty frames of 1/60 s make one game second, hence 50 steps; half speed gives 25. Rounding left
// over from frame to frame must not lose or add a step, so the same second is also cut into 30, 50
// and 10 frames.
INSTANTIATE_TEST_SUITE_P(
    Clock, FixedSteps,
    ::testing::Values(FixedCase{"SixtyFramesOfASixtieth", kFrameStep, 1.f, 60, 50},
                      FixedCase{"ThirtyFramesOfAThirtieth", 1.f / 30.f, 1.f, 30, 50},
                      FixedCase{"ExactFixedFrames", 0.02f, 1.f, 50, 50},
                      FixedCase{"TenFramesOfATenth", 0.1f, 1.f, 10, 50},
                      FixedCase{"HalfSpeed", kFrameStep, 0.5f, 60, 25},
                      FixedCase{"Paused", kFrameStep, 0.f, 60, 0}),
    CaseName{});

// The loop never ends by itself, so the count is reported through a pointer the test can read
// between frames.
Routine CountGameWaits(int* resumed) {
    for (;;) {
        co_await WaitSeconds{0.1f};
        ++*resumed;
    }
}
Routine CountRealWaits(int* resumed) {
    for (;;) {
        co_await WaitRealSeconds{0.1f};
        ++*resumed;
    }
}
Routine CountEndsOfFrame(int* resumed) {
    for (;;) {
        co_await EndOfFrame{};
        ++*resumed;
    }
}

TEST(Clock, AtTimeScaleZeroGameTimeFreezesAndRealTimeGoesOn) {
    CallLog log;  // outlives the world, whose end still calls back
    World world;
    GameObject& o = world.CreateObject("o");
    Recorder& r = o.AddComponent<Recorder>(log, "r");
    GameObject& other = world.CreateObject("other");
    // Both objects stay where they were created, so their boxes overlap and the first physics step
    // that runs reports a trigger. With the clock frozen that step must not come.
    other.AddComponent<BoxCollider2D>();
    o.AddComponent<BoxCollider2D>();
    o.AddComponent<Rigidbody2D>();
    int game = 0;
    int real = 0;
    int ends = 0;
    int delayed = 0;
    (void)r.StartCoroutine(CountGameWaits(&game));
    (void)r.StartCoroutine(CountRealWaits(&real));
    (void)r.StartCoroutine(CountEndsOfFrame(&ends));
    r.Invoke(
        "once", [&] { ++delayed; }, 0.1f);
    r.InvokeRepeating(
        "again", [&] { ++delayed; }, 0.1f, 0.1f);
    world.SetTimeScale(0.f);

    // Sixty frames are one real second, enough for ten 0.1 s real waits, while every wait, call
    // and fixed step on the game clock stays put.
    RunFrames(world, 60);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(r.count(Callback::FixedUpdate), 0);
    EXPECT_EQ(r.count(Callback::Trigger), 0) << "no physics step ran";
    EXPECT_EQ(real, 10) << "0.1 s real waits over a second";
    EXPECT_EQ(ends, 60);
    EXPECT_EQ(r.count(Callback::Update), 60);
    EXPECT_EQ(r.count(Callback::LateUpdate), 60);
    EXPECT_DOUBLE_EQ(world.time(), 0.0);

    world.SetTimeScale(1.f);
    // Seven frames are about 0.117 game seconds, past the first 0.1 s mark but short of 0.2. So
    // the wait ends once and each of the two delayed calls runs once; the frozen second is not
    // caught up.
    RunFrames(world, 7);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(delayed, 2);
    EXPECT_EQ(r.count(Callback::Trigger), 1);
}

}  // namespace
}  // namespace engine::test
