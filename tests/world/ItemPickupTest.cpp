// The three pick-ups: the player touching an item opens its offer and the item goes
// back to the pool; anything else touching it is ignored.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Operations.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "world/ItemPickup.h"

namespace world {
namespace {

// Runs the same two tests for three offers. The fixture gives a prefab a circle collider and a
// pickup, spawns it from the world's pool and moves a tagged body onto it. Handlers registered
// under the popup operation names write each call into a list, so a test can tell which offer was
// opened and how often. SetUp has to come before a spawn, because the prefab has no build function
// until then.
constexpr float kStep = 1.f / 50.f;
constexpr engine::Vec2 kItemAt{2.f, 0.f};

struct Kind {
    const char* name;
    ItemPickup::Offer offer;
    const char* opens;
};

/// Names the case in test listings.
void PrintTo(const Kind& c, std::ostream* os) {
    *os << c.name;
}

class ItemPickupTest : public ::testing::TestWithParam<Kind> {
  protected:
    void SetUp() override {
        popup = &world.CreateObject("Popups").AddComponent<core::PopupState>();
        core::PopupState::Instance = popup;
        // Each handler keeps its own copy of the pointer op; the names are string literals, so it
        // stays valid after the loop.
        for (const char* op : {"PopupManager.OpenBombPopup", "PopupManager.OpenDoublePopup",
                               "PopupManager.OpenStackPopup"})
            world.operations().Register(op, this, [this, op] { opened.emplace_back(op); });
        prefab.build = [](engine::GameObject& o) {
            o.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
            o.AddComponent<ItemPickup>().offer = GetParam().offer;
        };
    }
    // The static pointer would otherwise outlive the world that owns the popup state.
    void TearDown() override { core::PopupState::Instance = nullptr; }

    /// A body that moves onto the item, as the player or an enemy would.
    engine::GameObject& Toucher(const char* tag) {
        engine::GameObject& o = world.CreateObject(tag);
        o.tag = tag;
        // Seven units left of kItemAt, so the body is clear of the item until Touch moves it.
        o.transform().SetPosition({-5.f, 0.f});
        o.AddComponent<engine::Rigidbody2D>();
        o.AddComponent<engine::BoxCollider2D>();
        return o;
    }
    // The first frame runs with the two apart and the second with them overlapping, so the contact
    // begins in a known frame.
    void Touch(engine::GameObject& toucher) {
        world.Frame(kStep);
        toucher.transform().SetPosition(kItemAt);
        world.Frame(kStep);
    }

    engine::World world;
    core::PopupState* popup = nullptr;
    engine::Prefab prefab{"Item", {}};
    std::vector<std::string> opened;
};

TEST_P(ItemPickupTest, ThePlayerOpensTheOfferAndTheItemGoesBackToThePool) {
    engine::GameObject& item = world.pool().Spawn(prefab, kItemAt);
    Touch(Toucher("Player"));
    EXPECT_EQ(opened, std::vector<std::string>{GetParam().opens});
    EXPECT_FALSE(item.activeSelf());
    EXPECT_FALSE(item.destroyed());
    EXPECT_EQ(world.pool().WaitingCount(prefab), 1u);
    // Handed out again, it opens its offer again.
    engine::GameObject& again = world.pool().Spawn(prefab, {8.f, 0.f});
    ASSERT_EQ(&again, &item);
    // The toucher still stands at kItemAt, so this time the item moves onto it from 8, and the
    // total rises from one to two.
    again.transform().SetPosition(kItemAt);
    world.Frame(kStep);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_P(ItemPickupTest, OtherCollidersAreIgnored) {
    engine::GameObject& item = world.pool().Spawn(prefab, kItemAt);
    Touch(Toucher("Enemy"));
    // The enemy has not moved away, so both bodies now overlap the item.
    Touch(Toucher("Untagged"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(item.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemPickupTest,
    ::testing::Values(Kind{"Bomb", ItemPickup::Offer::Bomb, "PopupManager.OpenBombPopup"},
                      Kind{"Double", ItemPickup::Offer::Double, "PopupManager.OpenDoublePopup"},
                      Kind{"Stack", ItemPickup::Offer::Stack, "PopupManager.OpenStackPopup"}),
    [](const ::testing::TestParamInfo<Kind>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace world
