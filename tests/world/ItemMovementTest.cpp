// A boost item's drift, its size by the player's level and its removal at the run's end.
#include <gtest/gtest.h>

#include <cmath>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "world/ItemMovement.h"

namespace world {
namespace {

constexpr float kStep = 1.f / 50.f;  // one physics step per frame
constexpr float kTemplateScale = 0.16f;

/// Whether the object still exists (destroyed objects are freed at the end of their frame)
/// and is active.
[[nodiscard]] bool ActiveAlive(const engine::World& w, const engine::GameObject* o) {
    for (const auto& obj : w.objects())
        if (obj.get() == o) return !o->destroyed() && o->activeSelf();
    return false;
}

class ItemMovementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The run's flags only: the controllers' own callbacks are tested with them.
        engine::GameObject& host = world.CreateObject("Controllers", nullptr, false);
        gm = &host.AddComponent<core::GameManager>();
        app::TuneRunController(*gm, app::test::ShippedData());
        popup = &host.AddComponent<core::PopupState>();
        core::GameManager::Instance = gm;
        core::PopupState::Instance = popup;
        prefab.build = [this](engine::GameObject& o) {
            o.transform().localScale = {kTemplateScale, kTemplateScale};
            auto& m = o.AddComponent<ItemMovement>();
            m.playerStatsSO = &stats;
            m.kind = &prefab;
            const app::ItemData& d = app::test::ShippedData().items;
            m.travelSpeed = d.travelSpeed;
            m.midScale = d.midScale;
            m.bigScale = d.bigScale;
            m.midSizeLevel = d.midSizeLevel;
            m.bigSizeLevel = d.bigSizeLevel;
        };
        world.Frame(kStep);
    }
    void TearDown() override {
        core::GameManager::Instance = nullptr;
        core::PopupState::Instance = nullptr;
    }
    engine::GameObject& Spawn(float x) { return world.pool().Spawn(prefab, {x, 1.f}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }

    engine::World world;
    core::PlayerStatsSO stats;
    core::GameManager* gm = nullptr;
    core::PopupState* popup = nullptr;
    engine::Prefab prefab{"Item", {}};
};

TEST_F(ItemMovementTest, DriftsAwayFromTheSideOfItsFirstActivation) {
    struct Case {
        float firstX;
        float laterX;  // where the pool hands it out again
        float direction;
    };
    for (const Case c : {Case{0.f, 2.f, 1.f}, Case{0.5f, -2.f, -1.f}, Case{-3.f, 3.f, 1.f}}) {
        SCOPED_TRACE(c.firstX);
        engine::GameObject& item = Spawn(c.firstX);
        // Each physics step moves it by the speed times the frame it became active in.
        Frames(10);
        const float perStep = app::test::ShippedData().items.travelSpeed * kStep;
        EXPECT_NEAR(item.transform().position().x, c.firstX + c.direction * 10.f * perStep, 1e-4f);
        EXPECT_FLOAT_EQ(item.transform().position().y, 1.f);
        world.pool().Return(item);
        ASSERT_EQ(&Spawn(c.laterX), &item);
        Frames(10);
        EXPECT_NEAR(item.transform().position().x, c.laterX + c.direction * 10.f * perStep, 1e-4f);
        world.pool().Return(item);
        world.pool().DestroyWaiting(prefab);  // the next case starts with a new item
        Frames(1);
    }
}

TEST_F(ItemMovementTest, StandsStillWhileAPopupIsUpOrTheRunIsWon) {
    for (bool* flag : {&popup->isPopupShow, &gm->isFinishGame}) {
        engine::GameObject& item = Spawn(1.f);
        *flag = true;
        Frames(20);
        EXPECT_FLOAT_EQ(item.transform().position().x, 1.f);
        *flag = false;
        Frames(1);
        EXPECT_LT(item.transform().position().x, 1.f);
        world.pool().Return(item);
    }
}

TEST_F(ItemMovementTest, TakesTheSizeOfThePlayersLevelInATenthOfARealSecond) {
    struct Case {
        std::int32_t level;
        float scale;
    };
    // Frozen game time: the size still follows, on real time.
    world.SetTimeScale(0.f);
    const app::ItemData& d = app::test::ShippedData().items;
    for (const Case c : {Case{d.midSizeLevel - 1, kTemplateScale}, Case{d.midSizeLevel, d.midScale},
                         Case{d.bigSizeLevel - 1, d.midScale}, Case{d.bigSizeLevel, d.bigScale},
                         Case{core::kTopLevel, d.bigScale}}) {
        SCOPED_TRACE(c.level);
        stats.playerLevel = c.level;
        engine::GameObject& item = world.Instantiate(prefab, {});
        // Each frame starts a new 0.1 s step from where the last one got to, so the size
        // is all but there after about a tenth of a second and settles on it.
        Frames(6);
        const float gap = std::abs(c.scale - kTemplateScale);
        EXPECT_LE(std::abs(item.transform().localScale.x - c.scale), 0.1f * gap);
        Frames(20);
        EXPECT_NEAR(item.transform().localScale.x, c.scale, 1e-4f);
        EXPECT_NEAR(item.transform().localScale.y, c.scale, 1e-4f);
        world.Destroy(item);
    }
}

TEST_F(ItemMovementTest, LeavesWhenTheRunEnds) {
    struct Case {
        const char* name;
        bool* flag;
        bool kindCleared;  // its waiting instances go too
    };
    for (const Case c :
         {Case{"game over", &gm->isGameOver, false}, Case{"back to menu", &gm->isBackToMenu, true},
          Case{"replay", &popup->isReplay, true}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& item = Spawn(0.f);
        *c.flag = true;
        Frames(1);
        EXPECT_FALSE(ActiveAlive(world, &item));
        EXPECT_EQ(world.pool().WaitingCount(prefab), c.kindCleared ? 0u : 1u);
        *c.flag = false;
        world.pool().DestroyWaiting(prefab);
        Frames(1);
    }
}

}  // namespace
}  // namespace world
