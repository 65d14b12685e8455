// Scene loads: when they happen and what survives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CallLog.h"
#include "engine/FrameRunner.h"
#include "engine/LogCapture.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Recorder.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class Scenes : public ::testing::Test {
  protected:
    // The builders run when a scene is loaded, not here. Mute comes after AddComponent, so each
    // build logs Awake and OnEnable, and Start is still recorded in the next frame.
    Scenes() {
        world.scenes().Register(kMenu, [this](World& w) {
            log.Add("build menu");
            w.CreateObject("menu").AddComponent<Recorder>(log, "menu").Mute(kFrameCallbacks);
        });
        world.scenes().Register(kGame, [this](World& w) {
            log.Add("build game");
            w.CreateObject("game").AddComponent<Recorder>(log, "game").Mute(kFrameCallbacks);
        });
    }
    // These are the only registered indices; the unknown-index test relies on 7 staying
    // unregistered.
    static constexpr int kMenu = 1;
    static constexpr int kGame = 2;
    // Outlives world because members are destroyed in reverse order; recorders and scene builders
    // both write to it.
    CallLog log;
    World world;
};

// The load comes after the frame's callbacks, so a new scene's Start waits for the following
// frame. When scenes change, the old one still gets its LateUpdate, then is torn down completely
// before the next builder runs.
TEST_F(Scenes, LoadHappensAtTheEndOfTheFrame) {
    ASSERT_TRUE(world.scenes().LoadScene(kMenu));
    EXPECT_TRUE(log.Take().empty()) << "nothing is built at the request";
    EXPECT_TRUE(world.scenes().loadPending());
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"build menu", "menu.Awake", "menu.OnEnable"}));
    EXPECT_EQ(world.scenes().activeScene(), kMenu);
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"menu.Start"}));

    Recorder& menu = *world.Find("menu")->GetComponent<Recorder>();
    menu.On(Callback::Update, [&] { EXPECT_TRUE(world.scenes().LoadScene(kGame)); });
    // LateUpdate is muted for this recorder but its hooks still run, so this line is the evidence
    // that the menu finished its frame after the request.
    menu.On(Callback::LateUpdate, [&] { log.Add("still in the menu"); });
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"still in the menu", "menu.OnDisable", "menu.OnDestroy",
                                 "build game", "game.Awake", "game.OnEnable"}));
    EXPECT_EQ(world.Find("menu"), nullptr);
    EXPECT_EQ(world.scenes().activeScene(), kGame);
}

// Sets up one kept tree, one ordinary tree and two coins, one in use and one returned, then loads
// a scene over them all.
TEST_F(Scenes, KeptObjectsSurviveAndPooledOnesGoWithTheirScene) {
    GameObject& kept = world.CreateObject("kept");
    GameObject& keptChild = world.CreateObject("keptChild", &kept);
    world.DontDestroyOnLoad(keptChild);  // keeps the whole tree
    GameObject& scenery = world.CreateObject("scenery");
    world.CreateObject("sceneryChild", &scenery);
    struct Coin final : Component {};
    const Prefab coin{"coin", [](GameObject& o) { o.AddComponent<Coin>(); }};
    GameObject& spawned = world.pool().Spawn(coin, {1.f, 1.f});
    // The first coin is still out, so this adds an instance that sits in the pool, and the load
    // has to remove both kinds.
    world.pool().Return(world.pool().Spawn(coin, {2.f, 2.f}));
    const Ref<Coin> handle = spawned.GetComponent<Coin>();

    ASSERT_TRUE(world.scenes().LoadScene(kGame));
    RunFrames(world, 1);
    EXPECT_EQ(world.Find("scenery"), nullptr);
    // Searching inactive objects as well rules out a child that was only switched off instead of
    // destroyed.
    EXPECT_EQ(world.FindIncludingInactive("sceneryChild"), nullptr);
    EXPECT_EQ(world.Find("kept"), &kept);
    EXPECT_EQ(world.Find("keptChild"), &keptChild);
    EXPECT_TRUE(world.IsKeptOnLoad(keptChild));
    EXPECT_NE(world.Find("game"), nullptr);
    // Pooled instances hold their scene's settings: none of them may live on.
    EXPECT_EQ(world.pool().InstanceCount(coin), 0u);
    EXPECT_EQ(world.FindIncludingInactive("coin"), nullptr);
    EXPECT_EQ(handle.get(), nullptr) << "a weak handle learns that its object is gone";
    EXPECT_TRUE(world.pool().Spawn(coin, {0.f, 0.f}).activeSelf()) << "the pool starts afresh";
}

// Destroy only marks the object: the handle still resolves right after the call and reads null
// once the frame has ended.
TEST_F(Scenes, AWeakHandleReadsNullOnceTheObjectIsDestroyedNotBefore) {
    GameObject& o = world.CreateObject("o");
    Recorder& r = o.AddComponent<Recorder>(log, "o");
    const Ref<Recorder> handle = &r;
    Ref<Recorder> seenInOnDestroy;
    // Copies the handle while the object is being destroyed. The copy reads null afterwards too,
    // so taking a handle in OnDestroy does not prolong the object's life.
    r.On(Callback::OnDestroy, [&] { seenInOnDestroy = handle; });
    EXPECT_EQ(handle.get(), &r);
    world.Destroy(o);
    EXPECT_EQ(handle.get(), &r) << "still there until the end of the frame";
    RunFrames(world, 1);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(seenInOnDestroy.get(), nullptr);
    EXPECT_EQ(Ref<Recorder>{}.get(), nullptr);
}

TEST_F(Scenes, SceneLoadedIsRaisedAfterTheBuild) {
    int raised = 0;
    // As a local, the subscription ends before the fixture's world, and with it the signal, is
    // destroyed.
    const Subscription sub(world.scenes().sceneLoaded, [&] {
        ++raised;
        EXPECT_NE(world.Find("menu"), nullptr);
    });
    ASSERT_TRUE(world.scenes().LoadScene(kMenu));
    // The second frame has no load pending, so a count of 1 also shows that the signal is not
    // raised again.
    RunFrames(world, 2);
    EXPECT_EQ(raised, 1);
}

// A refused request returns false and leaves the pending index alone, so the menu asked for
// earlier is still loaded at the end of the frame.
TEST_F(Scenes, UnknownIndexIsAnErrorAndChangesNothing) {
    const LogCapture capture;
    ASSERT_TRUE(world.scenes().LoadScene(kMenu));
    EXPECT_FALSE(world.scenes().LoadScene(7));
    EXPECT_TRUE(capture.Has(log::Level::Error, "no scene with build index 7"));
    EXPECT_EQ(world.scenes().pendingScene(), kMenu) << "the earlier request stands";
    RunFrames(world, 1);
    EXPECT_EQ(world.scenes().activeScene(), kMenu);
}

// Requests overwrite each other instead of queueing: the menu's builder does not run at all, hence
// no "build menu" line.
TEST_F(Scenes, TheLatestRequestOfAFrameWins) {
    ASSERT_TRUE(world.scenes().LoadScene(kMenu));
    ASSERT_TRUE(world.scenes().LoadScene(kGame));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"build game", "game.Awake", "game.OnEnable"}));
}

}  // namespace
}  // namespace engine::test
