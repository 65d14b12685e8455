// Creation, activation and enabling: when Awake, OnEnable, Start and OnDisable run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/CallLog.h"
#include "engine/CaseName.h"
#include "engine/FrameRunner.h"
#include "engine/Prefab.h"
#include "engine/Recorder.h"

namespace engine::test {
namespace {

using test::PrintTo;  // cases print as their names

using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
  protected:
    // Mute comes after AddComponent has returned, so on an active object Awake and OnEnable are
    // already logged by then. Start, OnDisable and OnDestroy are still recorded later.
    Recorder& Add(GameObject& o, const std::string& label) {
        return o.AddComponent<Recorder>(log, label).Mute(kFrameCallbacks);
    }
    CallLog log;  // outlives the world, whose end still calls back
    World world;
};

TEST_F(Lifecycle, CreatingAnActiveObjectRunsAwakeThenOnEnableInsideTheCall) {
    GameObject& o = world.CreateObject("o");
    Add(o, "a");
    EXPECT_EQ(log.Take(), (Lines{"a.Awake", "a.OnEnable"}));
    Add(o, "b");
    EXPECT_EQ(log.Take(), (Lines{"b.Awake", "b.OnEnable"}));
}

TEST_F(Lifecycle, ObjectBuiltInactiveAwakesAtItsFirstActivationOnly) {
    GameObject& o = world.CreateObject("o", nullptr, false);
    Add(o, "a");
    Add(o, "b");
    EXPECT_TRUE(log.Take().empty());
    RunFrames(world, 2);
    EXPECT_TRUE(log.Take().empty()) << "an inactive object never starts";

    o.SetActive(true);
    // Each component gets its Awake and OnEnable together before the next one has its turn.
    EXPECT_EQ(log.Take(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    o.SetActive(false);
    EXPECT_EQ(log.Take(), (Lines{"a.OnDisable", "b.OnDisable"}));
    o.SetActive(true);
    EXPECT_EQ(log.Take(), (Lines{"a.OnEnable", "b.OnEnable"}));
    // Start was still owed from the first activation. Going off and on again before a frame ran
    // neither loses it nor doubles it.
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"a.Start", "b.Start"}));
}

TEST_F(Lifecycle, InstantiateBuildsTheTemplateBeforeAwake) {
    Vec2 seenAt{};
    // The handler is attached after AddComponent returns and still catches Awake, which shows that
    // the template is built while the object is inactive. The position is set before Awake as
    // well.
    const Prefab prefab{"thing", [&](GameObject& o) {
                            Add(o, "a").On(Callback::Awake,
                                           [&] { seenAt = o.transform().position(); });
                        }};
    GameObject& made = world.Instantiate(prefab, {2.f, 3.f}, 45.f);
    EXPECT_EQ(log.Take(), (Lines{"a.Awake", "a.OnEnable"}));
    EXPECT_EQ(seenAt, (Vec2{2.f, 3.f}));
    EXPECT_FLOAT_EQ(made.transform().rotation(), 45.f);
    EXPECT_TRUE(made.activeSelf());
}

// Where a component is created decides in which frame its Start runs.
struct StartCase {
    const char* name;
    int createdInFrame;  // 0: before the first frame
    Callback createdIn;  // ignored when createdInFrame is 0
    // When true, the events hook does the creating and createdIn plays no part.
    bool fromEventsHook;
    int startFrame;
};

class StartTiming : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartTiming, StartRunsOnceBeforeTheFirstUpdate) {
    const StartCase& tc = GetParam();
    CallLog log;  // outlives the world, whose end still calls back
    World world;
    GameObject& host = world.CreateObject("host");
    Recorder* made = nullptr;
    std::vector<std::uint64_t> startFrames;
    std::vector<std::uint64_t> updateFrames;
    // Called again and again by whichever hook the case chose. It acts once, in the wanted frame,
    // because "made" stops later calls and the frame count stops earlier ones. The count is 0
    // before the first frame and 1 during it.
    auto create = [&] {
        if (made || world.frameCount() != static_cast<std::uint64_t>(tc.createdInFrame)) return;
        made = &host.AddComponent<Recorder>(log, "made");
        // Attaching the handlers after AddComponent is early enough, as Start does not run inside
        // that call, not even when the creation happens in another Start.
        made->On(Callback::Start, [&] { startFrames.push_back(world.frameCount()); });
        made->On(Callback::Update, [&] { updateFrames.push_back(world.frameCount()); });
    };
    if (tc.createdInFrame == 0) create();
    // With createdInFrame 0 the component exists already, and the driver's calls to create return
    // at once.
    if (tc.fromEventsHook)
        world.hooks.events = create;
    else
        host.AddComponent<Recorder>(log, "driver").On(tc.createdIn, create);

    // The latest expected start is in frame 3, so four frames leave one more in which a second
    // Start would show up.
    RunFrames(world, 4);
    ASSERT_EQ(startFrames.size(), 1u);
    EXPECT_EQ(startFrames[0], static_cast<std::uint64_t>(tc.startFrame));
    ASSERT_FALSE(updateFrames.empty());
    // The first Update falls in the same frame as Start. A component created during Update of
    // frame 2 therefore gets no Update in that frame, but waits for frame 3.
    EXPECT_EQ(updateFrames.front(), static_cast<std::uint64_t>(tc.startFrame));
}

// Whatever exists when the Start step runs is started in that frame, including a component made by
// another Start. Creation in Update or LateUpdate comes after that step, hence frame 3 for frame
// 2.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, StartTiming,
    ::testing::Values(StartCase{"BeforeTheFirstFrame", 0, Callback::Update, false, 1},
                      StartCase{"InTheEventsStep", 2, Callback::Update, true, 2},
                      StartCase{"InAnotherStart", 1, Callback::Start, false, 1},
                      StartCase{"InUpdate", 2, Callback::Update, false, 3},
                      StartCase{"InLateUpdate", 2, Callback::LateUpdate, false, 3}),
    CaseName{});

TEST_F(Lifecycle, FrameCallbacksRunInComponentCreationOrderAcrossObjects) {
    GameObject& first = world.CreateObject("first");
    GameObject& second = world.CreateObject("second");
    first.AddComponent<Recorder>(log, "a1");
    second.AddComponent<Recorder>(log, "b1");
    // The order is kept across the whole world and not object by object: "a2" shares its object
    // with "a1" and still comes after "b1".
    first.AddComponent<Recorder>(log, "a2");  // created last, so called last
    RunFrames(world, 1);
    log.Clear();

    RunFrames(world, 1);  // the second 1/60 s frame holds the first 0.02 s step
    EXPECT_EQ(log.Take(),
              (Lines{"a1.FixedUpdate", "b1.FixedUpdate", "a2.FixedUpdate", "a1.Update", "b1.Update",
                     "a2.Update", "a1.LateUpdate", "b1.LateUpdate", "a2.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationReachesActiveChildrenAtOnce) {
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root);
    // Inactive by its own flag, so waking the root does not wake it. It gets its Awake only when
    // its own flag is set further down.
    GameObject& sleeper = world.CreateObject("sleeper", &root, false);
    Add(root, "root");
    Add(child, "child");
    Add(sleeper, "sleeper");
    log.Clear();

    root.SetActive(false);
    EXPECT_EQ(log.Take(), (Lines{"root.OnDisable", "child.OnDisable"}));
    // activeSelf is the object's own flag and is left alone by the parent. activeInHierarchy also
    // needs the parents to be active.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    RunFrames(world, 2);
    EXPECT_TRUE(log.Take().empty()) << "nothing under an inactive root runs";

    root.SetActive(true);
    EXPECT_EQ(log.Take(), (Lines{"root.OnEnable", "child.OnEnable"}));
    sleeper.SetActive(true);
    EXPECT_EQ(log.Take(), (Lines{"sleeper.Awake", "sleeper.OnEnable"}));
}

TEST_F(Lifecycle, SetActiveToTheSameStateRunsNothing) {
    GameObject& root = world.CreateObject("root", nullptr, false);
    GameObject& child = world.CreateObject("child", &root);
    Add(child, "child");
    child.SetActive(true);
    child.SetActive(false);
    // Leaves the child's own flag on, which is what lets the root's activation wake it below.
    child.SetActive(true);
    EXPECT_TRUE(log.Take().empty()) << "the parent is inactive, so the child never was active";
    root.SetActive(true);
    EXPECT_EQ(log.Take(), (Lines{"child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject& asleep = world.CreateObject("asleep", nullptr, false);
    GameObject& awake = world.CreateObject("awake");
    GameObject& mover = world.CreateObject("mover", &awake);
    Add(mover, "mover");
    log.Clear();

    mover.transform().SetParent(&asleep);
    EXPECT_EQ(log.Take(), (Lines{"mover.OnDisable"}));
    // Without a parent only the object's own flag counts, so it is enabled again, with no second
    // Awake. The next move, from no parent to an active one, changes nothing and stays silent.
    mover.transform().SetParent(nullptr);
    EXPECT_EQ(log.Take(), (Lines{"mover.OnEnable"}));
    mover.transform().SetParent(&awake);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(Lifecycle, ObjectBuiltUnderAnInactiveParentAwakesWhenTheParentWakes) {
    GameObject& asleep = world.CreateObject("asleep", nullptr, false);
    GameObject& child = world.CreateObject("child", &asleep);
    Add(child, "child");
    EXPECT_TRUE(log.Take().empty());
    // The child was active by its own flag all along. Leaving the inactive parent is enough to run
    // the Awake that was held back.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(log.Take(), (Lines{"child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsFrameCallbacksAndStartsWhenEnabled) {
    GameObject& o = world.CreateObject("o");
    // FixedUpdate is muted because the frame after enabling holds a fixed step: it ends at 4/60 =
    // 0.067 s and so passes the third step at 0.06 s.
    Recorder& r = o.AddComponent<Recorder>(log, "r").Mute({Callback::FixedUpdate});
    // Disabled before its first frame, the component still owes its Start, which then runs in the
    // first frame after it is enabled.
    r.SetEnabled(false);
    EXPECT_EQ(log.Take(), (Lines{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    RunFrames(world, 3);
    EXPECT_TRUE(log.Take().empty());

    r.SetEnabled(true);
    EXPECT_EQ(log.Take(), (Lines{"r.OnEnable"}));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));

    o.SetActive(false);
    log.Clear();
    r.SetEnabled(false);
    r.SetEnabled(true);
    EXPECT_TRUE(log.Take().empty()) << "no callbacks while the object is inactive";
}

TEST(LifecycleReentry, ReactivatingFromOnDisableLeavesEveryComponentEnabled) {
    // Stands before the world because the world's end runs OnDisable again, which reads this flag.
    // By then it is false, so the handler leaves the object alone.
    bool once = true;
    CallLog log;
    World world;
    GameObject& o = world.CreateObject("o");
    Recorder& a = o.AddComponent<Recorder>(log, "a");
    Recorder& b = o.AddComponent<Recorder>(log, "b");
    a.On(Callback::OnDisable, [&] {
        // Switches the object on again while SetActive(false) is still working through the
        // components, at a point where "b" has not had its turn yet.
        if (std::exchange(once, false)) o.SetActive(true);
    });
    o.SetActive(false);
    ASSERT_TRUE(o.activeInHierarchy());
    // One more OnEnable than OnDisable means enabled. The check holds whether "b" got a matching
    // pair of calls or none at all.
    for (const Recorder* r : {&a, &b})
        EXPECT_EQ(r->count(Callback::OnEnable) - r->count(Callback::OnDisable), 1)
            << r->label() << " must be enabled like its object";
}

}  // namespace
}  // namespace engine::test
