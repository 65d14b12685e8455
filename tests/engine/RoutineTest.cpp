// Timed routines: when they run, how they nest and what stops them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CallLog.h"
#include "engine/CaseName.h"
#include "engine/FrameRunner.h"
#include "engine/LogCapture.h"
#include "engine/Recorder.h"

namespace engine::test {
namespace {

using test::PrintTo;  // cases print as their names

using Lines = std::vector<std::string>;

// Logs name.begin when the body first runs, then one numbered line per resumption: Steps(&log,
// "s", 2) gives s.begin, s.1, s.2 and ends right after s.2. The name is taken by value because the
// coroutine outlives the call that created it, so a reference to a temporary would dangle.
Routine Steps(CallLog* log, std::string name, int waits) {
    log->Add(name + ".begin");
    for (int i = 1; i <= waits; ++i) {
        co_await NextFrame{};
        log->Add(name + "." + std::to_string(i));
    }
}

class Routines : public ::testing::Test {
  protected:
    Routines() {
        host = &world.CreateObject("host");
        // Mute applies only after AddComponent returns, so r.Awake and r.OnEnable have already
        // been logged; the Clear below drops them. OnEnable, OnDisable and OnDestroy stay audible,
        // and several tests rely on those lines.
        owner = &host->AddComponent<Recorder>(log, "r").Mute(kRunCallbacks);
        log.Clear();
    }
    // Declared before world so that it is destroyed after it: the recorders inside the world keep
    // a plain pointer to this log.
    CallLog log;
    World world;
    GameObject* host = nullptr;
    Recorder* owner = nullptr;
};

// Nothing follows the second wait, so the routine ends in the same frame that logs s.2, and its
// handle stops counting as running without another frame.
TEST_F(Routines, StartingRunsToTheFirstWaitAtOnce) {
    const RoutineHandle h = owner->StartCoroutine(Steps(&log, "s", 2));
    EXPECT_EQ(log.Take(), (Lines{"s.begin"}));
    EXPECT_TRUE(owner->IsRunning(h));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"s.1"}));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"s.2"}));
    EXPECT_FALSE(owner->IsRunning(h)) << "finished";
}

// Pins the place of routines within a frame. A NextFrame wait begun inside Update does not resume
// later in that same frame; in the following frame it resumes after Update and before LateUpdate.
TEST_F(Routines, StartedInsideUpdateRunsToTheFirstWaitInsideThatCall) {
    Recorder& r = host->AddComponent<Recorder>(log, "u").Mute({Callback::FixedUpdate});
    bool started = false;
    r.On(Callback::Update, [&] {
        // std::exchange returns the old value, so only the first Update starts a routine even
        // though the hook runs on every Update.
        if (!std::exchange(started, true)) (void)r.StartCoroutine(Steps(&log, "s", 1));
    });
    log.Clear();
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"u.Start", "u.Update", "s.begin", "u.LateUpdate"}));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"u.Update", "s.1", "u.LateUpdate"}));
}

// With zero waits the body completes inside StartCoroutine. The handle still tests true, because
// the start succeeded, so a true handle must not be read as "still running".
TEST_F(Routines, FinishingWithoutAWaitLeavesNothingRunning) {
    const RoutineHandle h = owner->StartCoroutine(Steps(&log, "s", 0));
    EXPECT_TRUE(h);
    EXPECT_FALSE(owner->IsRunning(h));
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

// Each kind of wait, started before frame 1; the frame in which the routine resumes.
enum class Wait { GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
// One row of the timing table. The seconds field matters only for the two timed waits; the other
// rows leave it at 0.
struct WaitCase {
    const char* name;
    Wait wait;
    float seconds;
    float timeScale;
    // The world's frameCount at the moment of resumption, where the first frame run after the
    // start counts as 1.
    int resumeFrame;
};

// Performs a single wait of the chosen kind, then stores the frame number. The caller's 0 in
// resumedIn therefore means "not resumed yet". All pointers must outlive the routine, since they
// are read after suspension.
Routine WaitOnce(Wait wait, float seconds, const bool* flag, World* world,
                 std::uint64_t* resumedIn) {
    switch (wait) {
        case Wait::GameSeconds:
            co_await WaitSeconds{seconds};
            break;
        case Wait::RealSeconds:
            co_await WaitRealSeconds{seconds};
            break;
        case Wait::NextFrame:
            co_await NextFrame{};
            break;
        case Wait::EndOfFrame:
            co_await EndOfFrame{};
            break;
        case Wait::Until:
            // The lambda copies the pointer, not the bool, so each evaluation sees the value the
            // test loop last wrote.
            co_await WaitUntil{[flag] { return *flag; }};
            break;
    }
    *resumedIn = world->frameCount();
}

class WaitTiming : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitTiming, ResumesInTheExpectedFrame) {
    const WaitCase& tc = GetParam();
    CallLog log;
    World world;
    Recorder& r = world.CreateObject("o").AddComponent<Recorder>(log, "r");
    constexpr int kFlagFrame = 5;  // WaitUntil's condition comes true before this frame
    // Upper bound that turns a wait that never ends into a failed comparison with 0 instead of an
    // endless loop. It has to stay above the largest resumeFrame in the table, which is 60.
    constexpr int kFrames = 90;
    bool flag = false;
    std::uint64_t resumedIn = 0;
    world.SetTimeScale(tc.timeScale);
    (void)r.StartCoroutine(WaitOnce(tc.wait, tc.seconds, &flag, &world, &resumedIn));
    for (int frame = 1; frame <= kFrames && resumedIn == 0; ++frame) {
        // Set before the frame runs, so the condition is already true when frame 5 evaluates it,
        // and the expected resume frame is 5 rather than 6.
        flag = frame >= kFlagFrame;
        world.Frame(kFrameStep);
    }
    EXPECT_EQ(resumedIn, static_cast<std::uint64_t>(tc.resumeFrame));
}

// Half a second in 30 frames means a step of about 1/60 s. At time scale 0.5 each frame adds only
// half as much game time, so the same game wait takes 60 frames, while real-time waits stay at 30
// even at scale 0. A zero wait still costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Routine, WaitTiming,
    ::testing::Values(WaitCase{"HalfAGameSecond", Wait::GameSeconds, 0.5f, 1.f, 30},
                      WaitCase{"HalfAGameSecondAtHalfSpeed", Wait::GameSeconds, 0.5f, 0.5f, 60},
                      WaitCase{"ZeroGameSecondsIsTheNextFrame", Wait::GameSeconds, 0.f, 1.f, 1},
                      WaitCase{"HalfARealSecond", Wait::RealSeconds, 0.5f, 1.f, 30},
                      WaitCase{"HalfARealSecondAtHalfSpeed", Wait::RealSeconds, 0.5f, 0.5f, 30},
                      WaitCase{"RealSecondsWhilePaused", Wait::RealSeconds, 0.5f, 0.f, 30},
                      WaitCase{"NextFrame", Wait::NextFrame, 0.f, 1.f, 1},
                      WaitCase{"EndOfTheComingFrame", Wait::EndOfFrame, 0.f, 1.f, 1},
                      WaitCase{"EndOfFrameWhilePaused", Wait::EndOfFrame, 0.f, 0.f, 1},
                      WaitCase{"UntilAFlag", Wait::Until, 0.f, 1.f, 5}),
    CaseName{});

Routine Child(CallLog* log) {
    log->Add("child.begin");
    co_await NextFrame{};
    log->Add("child.middle");
    co_await WaitSeconds{0.05f};
    log->Add("child.end");
}
Routine Parent(CallLog* log) {
    log->Add("parent.begin");
    // The child's first part runs inside this await, and the parent continues in the same frame in
    // which the child finishes, with no extra frame in between.
    co_await Child(log);
    log->Add("parent.after");
    co_await NextFrame{};
    log->Add("parent.end");
}

// Frame 1 ends the child's NextFrame wait. Its 0.05 s wait then takes three frames of about 1/60
// s, so child.end and parent.after both appear in frame 4, and the parent's own wait puts
// parent.end in frame 5.
TEST_F(Routines, AwaitingAChildRunsItToItsEndFirst) {
    (void)owner->StartCoroutine(Parent(&log));
    EXPECT_EQ(log.Take(), (Lines{"parent.begin", "child.begin"}));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"child.middle"}));
    RunFrames(world, 3);
    EXPECT_EQ(log.Take(), (Lines{"child.end", "parent.after"}));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"parent.end"}));
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

// When the stop comes, the parent is suspended on the child and the child on NextFrame. Ten frames
// would be enough for both to log all their remaining lines, so an empty log shows that neither
// resumed.
TEST_F(Routines, StoppingAParentStopsTheChildItWaitsOn) {
    const RoutineHandle h = owner->StartCoroutine(Parent(&log));
    log.Clear();
    owner->StopCoroutine(h);
    RunFrames(world, 10);
    EXPECT_TRUE(log.Take().empty());
}

enum class StopBy { Handle, Name, All };
struct StopCase {
    const char* name;
    StopBy by;
    Lines survivors;  // what still runs on the next frame
};

class StopTiming : public ::testing::TestWithParam<StopCase> {};

// Routines a and b share the name "walk" while c is "other", which tells the three ways of
// stopping apart. Each way covers a, so the check on the first handle holds for every case.
TEST_P(StopTiming, StoppedRoutinesNeverResume) {
    const StopCase& tc = GetParam();
    CallLog log;
    World world;
    Recorder& r = world.CreateObject("o").AddComponent<Recorder>(log, "r").Mute(kRunCallbacks);
    const RoutineHandle first = r.StartCoroutine(Steps(&log, "a", 1), "walk");
    (void)r.StartCoroutine(Steps(&log, "b", 1), "walk");
    (void)r.StartCoroutine(Steps(&log, "c", 1), "other");
    log.Clear();
    switch (tc.by) {
        case StopBy::Handle:
            r.StopCoroutine(first);
            break;
        case StopBy::Name:
            r.StopCoroutine("walk");
            break;
        case StopBy::All:
            r.StopAllCoroutines();
            break;
    }
    EXPECT_FALSE(r.IsRunning(first));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), tc.survivors);
}

// Stopping by handle spares b although it has the same name; stopping by name takes every routine
// called "walk" and leaves c.
INSTANTIATE_TEST_SUITE_P(Routine, StopTiming,
                         ::testing::Values(StopCase{"ByHandle", StopBy::Handle, {"b.1", "c.1"}},
                                           StopCase{"ByName", StopBy::Name, {"c.1"}},
                                           StopCase{"All", StopBy::All, {}}),
                         CaseName{});

// Takes a pointer to the handle because the handle does not exist until StartCoroutine returns.
// The first wait is what guarantees that it has been assigned before the body reads it.
Routine StopsItself(Component* self, CallLog* log, const RoutineHandle* handle) {
    co_await NextFrame{};
    self->StopCoroutine(*handle);
    log->Add("after stop");  // runs on to the next wait
    co_await NextFrame{};
    log->Add("never");
}

TEST_F(Routines, ARoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle h;
    // h is declared on its own line first so that its address can be passed in; it must stay in
    // scope while the routine may still read it.
    h = owner->StartCoroutine(StopsItself(owner, &log, &h));
    RunFrames(world, 3);
    EXPECT_EQ(log.Take(), (Lines{"after stop"}));
    EXPECT_FALSE(owner->IsRunning(h));
}

Routine DeactivatesOwnObject(GameObject* object, CallLog* log) {
    co_await NextFrame{};
    // OnDisable callbacks run inside this call, so r.OnDisable is logged before the line below.
    // The routine itself still carries on to its next wait.
    object->SetActive(false);
    log->Add("after deactivation");
    co_await NextFrame{};
    log->Add("never");
}

TEST_F(Routines, ARoutineDeactivatingItsObjectEndsAtItsNextWait) {
    (void)owner->StartCoroutine(DeactivatesOwnObject(host, &log));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"r.OnDisable", "after deactivation"}));
    host->SetActive(true);
    RunFrames(world, 3);
    EXPECT_EQ(log.Take(), (Lines{"r.OnEnable"})) << "reactivation does not bring it back";
}

// The refused routine logs no s.begin, so merely calling Steps does not run any of its body;
// StartCoroutine does. The caller gets a handle that tests false, and the warning carries the
// routine's name.
TEST_F(Routines, StartingOnAnInactiveObjectFailsWithAWarning) {
    host->SetActive(false);
    log.Clear();
    const LogCapture capture;
    const RoutineHandle h = owner->StartCoroutine(Steps(&log, "s", 1), "walk");
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.Take().empty()) << "the body never ran";
    EXPECT_TRUE(capture.Has(log::Level::Warning, "'walk' not started"));
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

// Both routines are gone as soon as SetActive(false) returns, before any frame runs. The three
// later frames would expose a survivor, since each routine had three waits left.
TEST_F(Routines, DeactivatingAParentStopsTheRoutinesOfItsChildren) {
    GameObject& child = world.CreateObject("child", host);
    Recorder& c = child.AddComponent<Recorder>(log, "c").Mute(kRunCallbacks);
    (void)owner->StartCoroutine(Steps(&log, "parent", 3));
    (void)c.StartCoroutine(Steps(&log, "child", 3));
    log.Clear();
    host->SetActive(false);
    EXPECT_EQ(log.Take(), (Lines{"r.OnDisable", "c.OnDisable"}));
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
    host->SetActive(true);
    RunFrames(world, 3);
    EXPECT_EQ(log.Take(), (Lines{"r.OnEnable", "c.OnEnable"}));
}

// Unlike deactivating the object, disabling only the component leaves its routines alone. The
// Clear removes s.begin and r.OnDisable so that just the resumption is compared.
TEST_F(Routines, DisablingTheComponentKeepsItsRoutinesRunning) {
    (void)owner->StartCoroutine(Steps(&log, "s", 1));
    owner->SetEnabled(false);
    log.Clear();
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"s.1"}));
}

// Would log in the very frame it was started, so its absence there shows that the start was
// refused.
Routine WaitsForTheEnd(CallLog* log) {
    co_await EndOfFrame{};
    log->Add("end of frame");
}

TEST_F(Routines, DestroyingTheObjectStopsItsRoutinesAtOnce) {
    (void)owner->StartCoroutine(Steps(&log, "s", 3));
    Recorder& killer = world.CreateObject("killer").AddComponent<Recorder>(log, "k");
    killer.Mute({Callback::FixedUpdate, Callback::LateUpdate, Callback::Start});
    // The recorder logs k.Update before running this hook, which fixes the order of the expected
    // lines. The host's memory lasts until the end of the frame, so owner can still be used after
    // Destroy.
    killer.On(Callback::Update, [&] {
        world.Destroy(*host);
        (void)owner->StartCoroutine(WaitsForTheEnd(&log));
    });
    log.Clear();
    // Exactly one frame: the hook runs on every Update, and host and owner no longer exist after
    // this one.
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"k.Update", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine::test
