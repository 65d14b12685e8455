// The steps of one frame, seen by a component that records everything it is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CallLog.h"
#include "engine/FrameRunner.h"
#include "engine/Physics.h"
#include "engine/Recorder.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Waits twice, so that its two lines show two places in the frame: the first comes back right
// after the Update callbacks, the second only after the draw hook has run.
Routine NoteWaits(CallLog* log) {
    co_await NextFrame{};
    log->Add("routine.NextFrame");
    co_await EndOfFrame{};
    log->Add("routine.EndOfFrame");
}

TEST(FrameOrder, StepsThreeToElevenRunInTheirOrder) {
    float eased = 0.f;  // tweened value, outlives the world
    CallLog log;        // outlives the world, whose end still calls back
    World world;
    world.scenes().Register(1, [&](World&) { log.Add("scene.Build"); });
    world.hooks.events = [&] { log.Add("events"); };
    world.hooks.draw = [&] { log.Add("draw"); };
    world.SetDrawThisFrame(true);

    GameObject& a = world.CreateObject("A");
    // The body lets the pair of colliders touch at all: two colliders without any body are both
    // static and make no contact.
    a.AddComponent<Rigidbody2D>();
    a.AddComponent<BoxCollider2D>();
    Recorder& rec = a.AddComponent<Recorder>(log, "a");
    // Objects marked like this survive the load of scene 1. Otherwise their own OnDisable and
    // OnDestroy would join those of "doomed" in the expected list.
    world.DontDestroyOnLoad(a);
    GameObject& b = world.CreateObject("B");
    b.AddComponent<BoxCollider2D>();  // overlaps A; the first 0.02 s step is in frame 2
    world.DontDestroyOnLoad(b);
    GameObject& doomed = world.CreateObject("doomed");
    doomed.AddComponent<Recorder>(log, "doomed");
    // This frame also uses up the Start calls of "a" and "doomed", so that only "late" still has
    // one to come.
    RunFrames(world, 1);  // no fixed step yet: 1/60 s < 0.02 s

    GameObject& late = world.CreateObject("late");
    late.AddComponent<Recorder>(log, "late").Mute(kFrameCallbacks);
    world.DontDestroyOnLoad(late);
    (void)rec.StartCoroutine(NoteWaits(&log));
    rec.Invoke(
        "note", [&] { log.Add("invoke"); }, 0.f);
    world.tweens().To([&] { return eased; }, [&](float v) { eased = v; }, 1.f, 1.f).OnUpdate([&] {
        log.Add("tween");
    });
    // Both requests are made during Update but carried out at the end of the frame, after
    // routine.EndOfFrame. "doomed" has its turn after "a", so it gets neither Update nor
    // LateUpdate once it is marked here.
    rec.On(Callback::Update, [&] {
        world.Destroy(doomed);
        EXPECT_TRUE(world.scenes().LoadScene(1));
    });
    // Drops the lines of frame 1 and those "late" wrote when it was added, leaving the second
    // frame alone in the log.
    log.Clear();

    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"events",                               // 1
                                 "late.Start",                           // 3
                                 "a.FixedUpdate", "doomed.FixedUpdate",  // 4
                                 "a.Trigger(B)",
                                 "a.Update",                              // 5
                                 "routine.NextFrame", "invoke",           // 6
                                 "a.LateUpdate",                          // 7
                                 "tween",                                 // 8
                                 "draw",                                  // 9
                                 "routine.EndOfFrame",                    // 10
                                 "doomed.OnDisable", "doomed.OnDestroy",  // 11
                                 "scene.Build"}));
}

TEST(FrameOrder, DrawHookRunsOnlyWhenAPictureIsWanted) {
    World world;
    int draws = 0;
    world.hooks.draw = [&] { ++draws; };
    RunFrames(world, 2);
    EXPECT_EQ(draws, 0);
    world.SetDrawThisFrame(true);
    // The flag was set once and holds for both frames: it is not used up by the first drawing.
    RunFrames(world, 2);
    EXPECT_EQ(draws, 2);
}

}  // namespace
}  // namespace engine::test
