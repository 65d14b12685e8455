// The object pool: reuse, return and clean-up of waiting instances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CallLog.h"
#include "engine/FrameRunner.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Recorder.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// The world is the last member and therefore destroyed first. The template's recipe and handlers
// write to log and enabledAt, which must still be there when the world's end calls them.
class Pool : public ::testing::Test {
  protected:
    Pool()
        : enemy{"enemy",
                [this](GameObject& o) {
                    Recorder& r = o.AddComponent<Recorder>(log, "enemy").Mute(kRunCallbacks);
                    // Notes the position at the moment of OnEnable, which shows whether the pool
                    // places an instance before or after it activates it.
                    r.On(Callback::OnEnable, [this, &o] { enabledAt = o.transform().position(); });
                }},
          coin{"coin", {}} {}
    CallLog log;
    Vec2 enabledAt{};
    Prefab enemy;
    Prefab coin;
    World world;
};

TEST_F(Pool, ReusesAnInactiveInstanceOfTheSameTemplate) {
    GameObject& first = world.pool().Spawn(enemy, {1.f, 2.f}, 90.f);
    EXPECT_EQ(log.Take(), (Lines{"enemy.Awake", "enemy.OnEnable"}));
    EXPECT_EQ(enabledAt, (Vec2{1.f, 2.f}));
    EXPECT_FLOAT_EQ(first.transform().rotation(), 90.f);

    world.pool().Return(first);
    EXPECT_EQ(log.Take(), (Lines{"enemy.OnDisable"}));
    EXPECT_FALSE(first.activeSelf());
    // Counts the inactive instances of one template, while InstanceCount takes in the busy ones
    // too.
    EXPECT_EQ(world.pool().WaitingCount(enemy), 1u);

    GameObject& coinObject = world.pool().Spawn(coin, {0.f, 0.f});
    EXPECT_NE(&coinObject, &first) << "another template never takes it";

    GameObject& again = world.pool().Spawn(enemy, {-3.f, 4.f}, 10.f);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(log.Take(), (Lines{"enemy.OnEnable"})) << "no second Awake";
    EXPECT_EQ(enabledAt, (Vec2{-3.f, 4.f})) << "placed before OnEnable";
    EXPECT_FLOAT_EQ(again.transform().rotation(), 10.f);
    // Still one: returning and spawning again made no new object.
    EXPECT_EQ(world.pool().InstanceCount(enemy), 1u);

    GameObject& second = world.pool().Spawn(enemy, {0.f, 0.f});
    EXPECT_NE(&second, &first) << "the only instance is busy";
    EXPECT_EQ(world.pool().InstanceCount(enemy), 2u);
}

TEST_F(Pool, DestroyWaitingDestroysOnlyInactiveInstances) {
    GameObject& busy = world.pool().Spawn(enemy, {0.f, 0.f});
    GameObject& idle = world.pool().Spawn(enemy, {1.f, 0.f});
    GameObject& otherKind = world.pool().Spawn(coin, {0.f, 0.f});
    world.pool().Return(idle);
    world.pool().Return(otherKind);

    world.pool().DestroyWaiting(enemy);
    EXPECT_FALSE(busy.destroyed());
    // The mark is visible at once, before any frame has run. The pool's count of instances is
    // looked at only after the frame that carries the destruction out.
    EXPECT_TRUE(idle.destroyed());
    EXPECT_FALSE(otherKind.destroyed());
    EXPECT_EQ(world.pool().WaitingCount(enemy), 0u);
    RunFrames(world, 1);
    EXPECT_EQ(world.pool().InstanceCount(enemy), 1u) << "the pool forgets what went";
    EXPECT_EQ(&world.pool().Spawn(enemy, {0.f, 0.f}) == &busy, false);
}

TEST_F(Pool, AnInstanceDestroyedElsewhereIsNeverHandedOut) {
    GameObject& doomed = world.pool().Spawn(coin, {0.f, 0.f});
    world.pool().Return(doomed);
    // No frame runs between this call and the checks, so the pool must go by the destroyed mark
    // and cannot wait for the object to be gone.
    world.Destroy(doomed);
    EXPECT_EQ(world.pool().WaitingCount(coin), 0u);
    GameObject& fresh = world.pool().Spawn(coin, {0.f, 0.f});
    EXPECT_NE(&fresh, &doomed);
    EXPECT_TRUE(fresh.activeSelf());
}

#ifndef NDEBUG
TEST_F(Pool, ReturningAnInstanceTwiceIsAFaultOfTheGame) {
    GameObject& coinObject = world.pool().Spawn(coin, {0.f, 0.f});
    world.pool().Return(coinObject);
    // The second return is run in a child process, which is expected to die with this message. The
    // test's own process goes on with the instance returned once.
    EXPECT_DEATH(world.pool().Return(coinObject), "returned to the pool twice");
}
#endif

}  // namespace
}  // namespace engine::test
