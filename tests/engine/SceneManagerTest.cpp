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
#include "engine/SceneManager.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class Scenes : public ::testing::Test {
  protected:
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
    static constexpr int kMenu = 1;
    static constexpr int kGame = 2;
    CallLog log;
    World world;
};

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
    menu.On(Callback::LateUpdate, [&] { log.Add("still in the menu"); });
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"still in the menu", "menu.OnDisable", "menu.OnDestroy",
                                 "build game", "game.Awake", "game.OnEnable"}));
    EXPECT_EQ(world.Find("menu"), nullptr);
    EXPECT_EQ(world.scenes().activeScene(), kGame);
}

TEST_F(Scenes, KeptAndPooledObjectsSurvive) {
    GameObject& kept = world.CreateObject("kept");
    GameObject& keptChild = world.CreateObject("keptChild", &kept);
    world.DontDestroyOnLoad(keptChild);  // keeps the whole tree
    GameObject& scenery = world.CreateObject("scenery");
    world.CreateObject("sceneryChild", &scenery);
    const Prefab coin{"coin", {}};
    GameObject& spawned = world.pool().Spawn(coin, {1.f, 1.f});
    GameObject& waiting = world.pool().Spawn(coin, {2.f, 2.f});
    world.pool().Return(waiting);

    ASSERT_TRUE(world.scenes().LoadScene(kGame));
    RunFrames(world, 1);
    EXPECT_EQ(world.Find("scenery"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("sceneryChild"), nullptr);
    EXPECT_EQ(world.Find("kept"), &kept);
    EXPECT_EQ(world.Find("keptChild"), &keptChild);
    EXPECT_TRUE(world.IsKeptOnLoad(keptChild));
    EXPECT_NE(world.Find("game"), nullptr);
    EXPECT_EQ(world.pool().InstanceCount(coin), 2u);
    EXPECT_TRUE(spawned.activeSelf());
    EXPECT_EQ(&world.pool().Spawn(coin, {0.f, 0.f}), &waiting) << "still reusable";
}

TEST_F(Scenes, SceneLoadedIsRaisedAfterTheBuild) {
    int raised = 0;
    const Subscription sub(world.scenes().sceneLoaded, [&] {
        ++raised;
        EXPECT_NE(world.Find("menu"), nullptr);
    });
    ASSERT_TRUE(world.scenes().LoadScene(kMenu));
    RunFrames(world, 2);
    EXPECT_EQ(raised, 1);
}

TEST_F(Scenes, UnknownIndexIsAnErrorAndChangesNothing) {
    const LogCapture capture;
    ASSERT_TRUE(world.scenes().LoadScene(kMenu));
    EXPECT_FALSE(world.scenes().LoadScene(7));
    EXPECT_TRUE(capture.Has(log::Level::Error, "no scene with build index 7"));
    EXPECT_EQ(world.scenes().pendingScene(), kMenu) << "the earlier request stands";
    RunFrames(world, 1);
    EXPECT_EQ(world.scenes().activeScene(), kMenu);
}

TEST_F(Scenes, TheLatestRequestOfAFrameWins) {
    ASSERT_TRUE(world.scenes().LoadScene(kMenu));
    ASSERT_TRUE(world.scenes().LoadScene(kGame));
    RunFrames(world, 1);
    EXPECT_EQ(log.Take(), (Lines{"build game", "game.Awake", "game.OnEnable"}));
}

}  // namespace
}  // namespace engine::test
