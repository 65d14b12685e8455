// Destruction: deferred to the end of the frame, children too, and silent afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CallLog.h"
#include "engine/FrameRunner.h"
#include "engine/Recorder.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class Destruction : public ::testing::Test {
  protected:
    // FixedUpdate is muted because fixed steps do not line up with frames, so its lines would
    // appear in some frames and not in others.
    Recorder& Add(GameObject& o, const std::string& label) {
        return o.AddComponent<Recorder>(log, label).Mute({Callback::FixedUpdate});
    }
    // Compares addresses only and never looks inside `o`, so it may be asked about an object that
    // has already been freed.
    [[nodiscard]] bool Exists(const GameObject* o) const {
        for (const auto& owned : world.objects())
            if (owned.get() == o) return true;
        return false;
    }
    // Must stay above the world: members are destroyed in reverse order, and the world's end still
    // writes callbacks to the log.
    CallLog log;
    World world;
};

TEST_F(Destruction, HappensAtTheEndOfTheFrameWithChildren) {
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root);
    GameObject& sleeper = world.CreateObject("sleeper", &root, false);
    Add(root, "root").Mute(kRunCallbacks);
    Add(child, "child").Mute(kRunCallbacks);
    Add(sleeper, "sleeper");
    RunFrames(world, 1);
    // Switching it on and off wakes it once. It is then owed an OnDestroy but, being inactive, no
    // OnDisable.
    sleeper.SetActive(true);
    sleeper.SetActive(false);
    log.Clear();

    // Marks the object and its children at once, while the callbacks and the removal wait for the
    // end of the next frame.
    world.Destroy(root);
    EXPECT_TRUE(root.destroyed());
    EXPECT_TRUE(child.destroyed());
    EXPECT_TRUE(log.Take().empty()) << "nothing runs before step 11";
    EXPECT_TRUE(Exists(&child));

    RunFrames(world, 1);
    // The whole tree is disabled before any of it gets OnDestroy, with parents ahead of children
    // in both passes.
    EXPECT_EQ(log.Take(), (Lines{"root.OnDisable", "child.OnDisable", "root.OnDestroy",
                                 "child.OnDestroy", "sleeper.OnDestroy"}));
    EXPECT_FALSE(Exists(&root));
    EXPECT_FALSE(Exists(&child));
    EXPECT_EQ(world.Find("child"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("sleeper"), nullptr);
}

// OnDestroy pairs with Awake: created inactive and never activated, this object had no Awake to
// undo.
TEST_F(Destruction, AnObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject& o = world.CreateObject("o", nullptr, false);
    Add(o, "o");
    world.Destroy(o);
    RunFrames(world, 1);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(Destruction, NoCallbacksReachADestroyedObject) {
    GameObject& killer = world.CreateObject("killer");
    GameObject& victim = world.CreateObject("victim");
    Recorder& k = Add(killer, "k").Mute(kRunCallbacks);
    int victimUpdates = 0;
    Add(victim, "v").On(Callback::Update, [&] { ++victimUpdates; });
    RunFrames(world, 1);
    k.On(Callback::Update, [&] {
        // The victim is freed at the end of frame 2, so the reference must not be touched in the
        // later frames.
        if (world.frameCount() != 2) return;
        world.Destroy(victim);
        world.Destroy(victim);  // twice is once
        // Activating a marked object must not bring it back or log another OnEnable.
        victim.SetActive(true);
    });
    log.Clear();
    RunFrames(world, 3);
    EXPECT_EQ(log.Take(), (Lines{"v.OnDisable", "v.OnDestroy"}));
    // The killer was created first and updates first, so the victim is already marked when its
    // turn comes in frame 2.
    EXPECT_EQ(victimUpdates, 1) << "only the update of the first frame";
}

TEST_F(Destruction, DestroyingEverythingDuringUpdateIsSafe) {
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 20; ++i) {
        crowd.push_back(&world.CreateObject("m" + std::to_string(i)));
        // Everything but Update is muted, so a single "m.Update" in the log means the other 19
        // objects were skipped.
        Add(*crowd.back(), "m")
            .Mute({Callback::Awake, Callback::OnEnable, Callback::Start, Callback::LateUpdate,
                   Callback::OnDisable, Callback::OnDestroy});
    }
    Recorder& first = *crowd.front()->GetComponent<Recorder>();
    first.On(Callback::Update, [&] {
        // The list includes the object whose update is running, which has to stay alive until its
        // callback returns.
        for (GameObject* o : crowd) world.Destroy(*o);
        Add(world.CreateObject("newcomer"), "n").Mute(kFrameCallbacks);
    });
    log.Clear();
    RunFrames(world, 1);
    // An object made during Update gets Awake and OnEnable at once, but its Start waits for the
    // next frame.
    EXPECT_EQ(log.Take(), (Lines{"m.Update", "n.Awake", "n.OnEnable"}));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"n.Start"}));
    EXPECT_EQ(world.objects().size(), 1u);
}

TEST_F(Destruction, OnDestroyMayDestroyAndCreateMore) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& c = world.CreateObject("c");
    // Sets off a chain: a's OnDestroy destroys b, and b's destroys c. The end of the frame has to
    // go on until nothing is marked, so one frame empties the world.
    Add(a, "a").Mute(kRunCallbacks).On(Callback::OnDestroy, [&] { world.Destroy(b); });
    Add(b, "b").Mute(kRunCallbacks).On(Callback::OnDestroy, [&] {
        world.Destroy(c);
        // A child made under a dying object goes with it.
        Add(world.CreateObject("orphan", &a), "orphan").Mute(kRunCallbacks);
    });
    Add(c, "c").Mute(kRunCallbacks);
    log.Clear();
    world.Destroy(a);
    RunFrames(world, 1);
    // Here b is disabled only after a's OnDestroy, since it was not marked until then. The orphan
    // leaves no line at all, not even an Awake.
    EXPECT_EQ(log.Take(), (Lines{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy",
                                 "c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(world.objects().empty());
}

TEST_F(Destruction, ChildMovedOutOfADyingParentStillGoes) {
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root);
    Add(child, "child").Mute(kRunCallbacks);
    log.Clear();
    world.Destroy(root);
    // The child was marked together with its parent, so leaving the parent afterwards does not
    // save it.
    child.transform().SetParent(nullptr);
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_TRUE(world.objects().empty());
}

TEST_F(Destruction, TheWorldsEndDestroysWhatIsLeft) {
    {
        // An inner scope ends this world while the log lives on, so the callbacks made by its
        // destructor can be read after the closing brace.
        World local;
        Add(local.CreateObject("o"), "o").Mute(kRunCallbacks);
        RunFrames(local, 1);
        log.Clear();
    }
    EXPECT_EQ(log.Take(), (Lines{"o.OnDisable", "o.OnDestroy"}));
}

}  // namespace
}  // namespace engine::test
