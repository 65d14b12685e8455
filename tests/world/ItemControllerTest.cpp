// The item spawner: its schedule on game time and its fair picks of kind and place.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/data/ShippedData.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "world/ItemController.h"

namespace world {
namespace {

constexpr float kStep = 1.f / 16.f;  // exact in binary, so the clock adds up without drift

const app::ItemData& Items() {
    return app::test::ShippedData().items;
}

class ItemControllerTest : public ::testing::Test {
  protected:
    // Each call replaces the world, so one test can try many seeds. The templates a and b stay the
    // same, and the new world starts with no instances of them.
    void Build(std::uint64_t seed) {
        world = std::make_unique<engine::World>(seed);
        engine::GameObject& o = world->CreateObject("ItemController", nullptr, false);
        items = &o.AddComponent<ItemController>();
        for (const engine::Vec2 at : {engine::Vec2{-3.f, 1.f}, engine::Vec2{3.f, -2.f}}) {
            engine::GameObject& point = world->CreateObject("Point");
            point.transform().SetPosition(at);
            items->listSpawnPoint.push_back(&point);
        }
        // The same template is listed twice on purpose, so that picking by entry can be told apart
        // from picking by kind.
        items->itemPrefabs = {&a, &a, &b};
        items->firstSpawnMinSeconds = Items().firstSpawnMinSeconds;
        items->firstSpawnMaxSeconds = Items().firstSpawnMaxSeconds;
        items->repeatMinSeconds = Items().repeatMinSeconds;
        items->repeatMaxSeconds = Items().repeatMaxSeconds;
        o.SetActive(true);
    }
    // Drops the world while a and b, which its pool refers to, still exist.
    void TearDown() override { world.reset(); }

    /// Game-clock times at which an item appeared, over `seconds` of frames.
    [[nodiscard]] std::vector<double> SpawnTimes(float seconds) {
        std::vector<double> times;
        std::size_t seen = 0;
        for (float t = 0.f; t < seconds; t += kStep) {
            world->Frame(kStep);
            const std::size_t now = Made();
            // Notes one time per frame even if two items appear in it, so the size of the result
            // counts frames with spawns and not items.
            if (now > seen) times.push_back(world->time());
            seen = now;
        }
        return times;
    }
    [[nodiscard]] std::size_t Made() const {
        // Counts instances made, so it grows with each spawn only as long as no item goes back to
        // the pool to be reused.
        return world->pool().InstanceCount(a) + world->pool().InstanceCount(b);
    }

    engine::Prefab a{"ItemA", {}};
    engine::Prefab b{"ItemB", {}};
    std::unique_ptr<engine::World> world;
    ItemController* items = nullptr;
};

TEST_F(ItemControllerTest, FirstItemAfterTenToFourteenSecondsThenAFixedInterval) {
    std::map<float, int> starts, repeats;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Build(seed);
        const double begin = world->time();
        items->Spawn();
        // Spawn() has drawn both values by now, so they can be read to work out how long to watch.
        const float first = items->spawnTimeStart, every = items->spawnTimeRepeat;
        ++starts[first];
        ++repeats[every];
        // Long enough for exactly three items: with a first time of 10 and an interval of 15 they
        // come at 10, 25 and 40, and watching ends at 40.5, well before a fourth at 55.
        const std::vector<double> times = SpawnTimes(first + 2.f * every + 0.5f);
        ASSERT_EQ(times.size(), 3u);
        EXPECT_NEAR(times[0] - begin, first, kStep);
        EXPECT_NEAR(times[1] - times[0], every, kStep);
        EXPECT_NEAR(times[2] - times[1], every, kStep);
    }
    // Whole seconds, every value of each range drawn, nothing outside them.
    const app::ItemData& d = Items();
    // The upper bound is excluded: a range of 10 to 15 holds five values, 10 to 14. The maps are
    // sorted, so their first and last keys are the extremes drawn over the 40 seeds.
    EXPECT_EQ(starts.size(), static_cast<std::size_t>(d.firstSpawnMaxSeconds - d.firstSpawnMinSeconds));
    EXPECT_EQ(starts.begin()->first, static_cast<float>(d.firstSpawnMinSeconds));
    EXPECT_EQ(starts.rbegin()->first, static_cast<float>(d.firstSpawnMaxSeconds - 1));
    EXPECT_EQ(repeats.size(), static_cast<std::size_t>(d.repeatMaxSeconds - d.repeatMinSeconds));
    EXPECT_EQ(repeats.begin()->first, static_cast<float>(d.repeatMinSeconds));
    EXPECT_EQ(repeats.rbegin()->first, static_cast<float>(d.repeatMaxSeconds - 1));
}

TEST_F(ItemControllerTest, NothingSpawnsWhileTheGameIsFrozen) {
    Build(3);
    items->Spawn();
    world->SetTimeScale(0.f);
    EXPECT_TRUE(SpawnTimes(40.f).empty());
    world->SetTimeScale(1.f);
    // The 40 frozen seconds do not count towards the first item's wait, which runs in full after
    // the thaw; the extra 0.5 s is too short for a second item.
    EXPECT_EQ(SpawnTimes(items->spawnTimeStart + 0.5f).size(), 1u);
}

TEST_F(ItemControllerTest, ASecondSpawnCallAddsAScheduleBesideTheFirst) {
    Build(5);
    items->Spawn();
    items->Spawn();
    (void)SpawnTimes(40.f);
    EXPECT_GE(Made(), 4u);  // two schedules, each with at least two items in 40 s
}

TEST_F(ItemControllerTest, KindsAndPointsArePickedWithEqualChancePerEntry) {
    Build(11);
    constexpr int kDraws = 3000;
    int atFirstPoint = 0;
    for (int i = 0; i < kDraws; ++i) {
        // RandomPos() stores the chosen place in randomPos and SpawnObj() then uses it, so the two
        // must be called in this order.
        items->RandomPos();
        atFirstPoint += items->randomPos == engine::Vec2{-3.f, 1.f} ? 1 : 0;
        items->SpawnObj();  // every item stays out, so each one is a new instance
        // A new instance is added at the end of the world's objects, so the last one is the item
        // just made.
        EXPECT_EQ(world->objects().back()->transform().position(), items->randomPos);
    }
    const auto onA = static_cast<int>(world->pool().InstanceCount(a));
    EXPECT_EQ(onA + static_cast<int>(world->pool().InstanceCount(b)), kDraws);
    // "ItemA" is listed twice: two thirds of the draws.
    EXPECT_NEAR(onA, kDraws * 2 / 3, kDraws / 20);
    // Half of 3000 draws is 1500, and the tolerance of 150 is more than five standard deviations
    // (about 27 each), so chance alone is very unlikely to fail it.
    EXPECT_NEAR(atFirstPoint, kDraws / 2, kDraws / 20);
}

}  // namespace
}  // namespace world
