// Delayed and repeating calls: the game clock, deactivation, destruction, cancelling.
#include <gtest/gtest.h>

#include <vector>

#include "engine/CallLog.h"
#include "engine/FrameRunner.h"
#include "engine/LogCapture.h"
#include "engine/Recorder.h"

namespace engine::test {
namespace {

class DelayedCalls : public ::testing::Test {
  protected:
    DelayedCalls() {
        host = &world.CreateObject("host");
        owner = &host->AddComponent<Recorder>(log, "r");
    }
    /// Frame numbers in which the calls ran.
    std::vector<std::uint64_t> ran;
    // Declared before the world so that it is destroyed after it: the world's end still calls back
    // into the recorder, which writes here.
    CallLog log;
    World world;
    GameObject* host = nullptr;
    Recorder* owner = nullptr;
    // Stores the frame number rather than a count, so tests can check exactly when a call ran.
    std::function<void()> note = [this] { ran.push_back(world.frameCount()); };
};

TEST_F(DelayedCalls, RunOnceWhenTheGameClockReachesThem) {
    owner->Invoke("go", note, 0.5f);
    EXPECT_TRUE(owner->IsInvoking("go"));
    // Half a second is 30 frames of 1/60 s. The ten frames after that show that the call does not
    // repeat.
    RunFrames(world, 40);
    EXPECT_EQ(ran, (std::vector<std::uint64_t>{30}));
    EXPECT_FALSE(owner->IsInvoking("go"));
}

TEST_F(DelayedCalls, RepeatAtTheirIntervalOnTheGameClock) {
    // At half speed a frame adds 1/120 game second, so the 0.05 s delay takes 6 frames and each
    // 0.2 s interval 24: 6, 30, 54 and so on. The next would be 126, after the run ends.
    owner->InvokeRepeating("tick", note, 0.05f, 0.2f);
    world.SetTimeScale(0.5f);
    RunFrames(world, 120);  // one game second
    EXPECT_EQ(ran, (std::vector<std::uint64_t>{6, 30, 54, 78, 102}));
    EXPECT_TRUE(owner->IsInvoking("tick"));
}

TEST_F(DelayedCalls, WaitWhilePausedAndGoOnAfterwards) {
    owner->Invoke("go", note, 0.1f);
    world.SetTimeScale(0.f);
    RunFrames(world, 30);
    EXPECT_TRUE(ran.empty());
    world.SetTimeScale(1.f);
    // The 30 paused frames add nothing to the 0.1 s delay, which takes 6 running frames: 30 + 6 =
    // 36.
    RunFrames(world, 6);
    EXPECT_EQ(ran, (std::vector<std::uint64_t>{36}));
}

TEST_F(DelayedCalls, KeepRunningWhileTheObjectIsInactive) {
    owner->InvokeRepeating("tick", note, 0.f, 0.1f);
    host->SetActive(false);
    RunFrames(world, 30);
    EXPECT_EQ(ran.size(), 6u) << "at 0, 0.1, ... 0.5 s";
}

TEST_F(DelayedCalls, AreCancelledByDestructionEvenWhenDueInTheSameFrame) {
    owner->Invoke("go", note, 0.f);
    owner->InvokeRepeating("tick", note, 0.f, 0.1f);
    // The object is only removed at the end of the coming frame, yet both calls are due within it.
    // They must therefore stop when it is marked, not when it is removed.
    world.Destroy(*host);
    RunFrames(world, 10);
    EXPECT_TRUE(ran.empty());
}

TEST_F(DelayedCalls, CancelByNameLeavesTheOthers) {
    std::vector<const char*> calls;
    owner->Invoke(
        "a", [&] { calls.push_back("a"); }, 0.1f);
    owner->InvokeRepeating(
        "b", [&] { calls.push_back("b"); }, 0.1f, 1.f);
    owner->CancelInvoke("a");
    EXPECT_FALSE(owner->IsInvoking("a"));
    RunFrames(world, 10);
    EXPECT_EQ(calls, (std::vector<const char*>{"b"}));
    owner->CancelInvoke();
    // Without the cancel, "b" would run again at 1.1 s, frame 66; the 80 frames in total go past
    // that.
    RunFrames(world, 70);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelayedCalls, ACallMayCancelItselfOrScheduleMore) {
    owner->InvokeRepeating(
        "tick",
        [&] {
            ran.push_back(world.frameCount());
            // Cancels the call that is still running, so its callback has to stay usable until it
            // returns. The follow-up has no delay but waits for the next frame, which gives frames
            // 1 and 2.
            owner->CancelInvoke("tick");
            owner->Invoke("follow", note, 0.f);
        },
        0.f, 0.02f);
    RunFrames(world, 5);
    EXPECT_EQ(ran, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(DelayedCalls, RepeatingWithoutAnIntervalIsRefused) {
    const LogCapture capture;
    // A zero interval would never move the due time forward, so the call is rejected with an error
    // instead of being scheduled.
    owner->InvokeRepeating("spin", note, 0.f, 0.f);
    EXPECT_FALSE(owner->IsInvoking("spin"));
    EXPECT_TRUE(capture.Has(log::Level::Error, "'spin' needs an interval"));
}

}  // namespace
}  // namespace engine::test
