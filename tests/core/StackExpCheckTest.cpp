// The stacked-EXP control goes away for good near the top level of the chosen mode.
#include <gtest/gtest.h>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/StackExpCheck.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace core {
namespace {

constexpr float kStep = 1.f / 60;

TEST(StackExpCheckTest, HidesPastLevelFifteenInHardAndElevenInNormal) {
    struct Case {
        std::int32_t mode, level;
        bool shown;
    };
    // Each limit is tested on both sides: 11 and 12 in mode 2, 15 and 16 in mode 3. Mode 1 keeps
    // the button even at level 18.
    const Case cases[] = {
        {1, 18, true}, {2, 11, true}, {2, 12, false}, {3, 15, true}, {3, 16, false}};
    for (const Case& c : cases) {
        // A new world for each case, because a button once hidden would stay hidden for the next.
        engine::World world;
        PlayerStatsSO stats;
        engine::GameObject& o = world.CreateObject("GameManager", nullptr, false);
        o.AddComponent<PopupState>();
        auto& manager = o.AddComponent<GameManager>();
        app::TuneRunController(manager, app::test::ShippedData());
        manager.playerStats = &stats;
        o.SetActive(true);
        engine::GameObject& button = world.CreateObject("StackExpButton");
        button.AddComponent<StackExpCheck>().playerStats = &stats;
        world.Frame(kStep);

        // Set after the first frame, since the controller's start-up resets the level in the
        // record.
        manager.Mode = c.mode;
        stats.playerLevel = c.level;
        world.Frame(kStep);
        EXPECT_EQ(button.activeSelf(), c.shown) << "mode " << c.mode << " level " << c.level;
        // Level 0 is below every limit, so a button that was merely switched by level would come
        // back here.
        stats.playerLevel = 0;
        world.Frame(kStep);
        EXPECT_EQ(button.activeSelf(), c.shown) << "never shown again";
    }
}

}  // namespace
}  // namespace core
