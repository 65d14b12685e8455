/*
 * Checks which two dinosaur icons IconPlayerChange shows for a game mode and player level. The
 * fixture shares one stats object between the GameManager and the icon row, so a test sets mode
 * and level and runs a frame to see both images follow. ChangeImageBreakthrough shows levels
 * further ahead until the next frame restores the usual pair.
 */
#include "player/IconPlayerChange.h"

#include <gtest/gtest.h>

#include <string>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "engine/CaseName.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace player {
namespace {

using engine::test::PrintTo;  // cases print as their names

class Icons : public ::testing::Test {
  protected:
    Icons() {
        // The run controller is set up and activated before the icon row, so the mode is available
        // when the icons first run.
        engine::GameObject& run = world.CreateObject("GameController", nullptr, false);
        game = &run.AddComponent<core::GameManager>();
        app::TuneRunController(*game, app::test::ShippedData());
        game->playerStats = &stats;
        run.SetActive(true);
        engine::GameObject& row = world.CreateObject("DinoIcons", nullptr, false);
        left = &Image(row, "Now");
        right = &Image(row, "Next");
        icons = &row.AddComponent<IconPlayerChange>();
        icons->playerStats = &stats;
        // Nineteen names, dino_0 to dino_18, so the index in the list equals the level.
        for (int level = 0; level < 19; ++level) icons->sprites.push_back(Name(level));
        icons->imageLeft = left;
        icons->imageRight = right;
        row.SetActive(true);
        world.Frame(0.02f);
    }
    engine::Image& Image(engine::GameObject& row, const char* name) {
        engine::GameObject& o = world.CreateObject(name, &row);
        o.AddComponent<engine::RectTransform>();
        return o.AddComponent<engine::Image>();
    }
    static std::string Name(int level) { return "dino_" + std::to_string(level); }

    // Declared before the world and so destroyed after it, which keeps the pointers held by the
    // components valid during teardown.
    core::PlayerStatsSO stats;
    engine::World world;
    core::GameManager* game = nullptr;
    IconPlayerChange* icons = nullptr;
    engine::Image* left = nullptr;
    engine::Image* right = nullptr;
};

// The first pair of numbers is expected after a plain frame, the second right after
// ChangeImageBreakthrough.
struct IconCase {
    const char* name;
    int mode;
    int level;
    int left;
    int right;
    int breakthroughLeft;
    int breakthroughRight;
};

class ByMode : public Icons, public ::testing::WithParamInterface<IconCase> {};

TEST_P(ByMode, ShowTheCurrentAndTheNextDinosaur) {
    const IconCase& c = GetParam();
    game->Mode = c.mode;
    stats.playerLevel = c.level;
    world.Frame(0.02f);
    EXPECT_EQ(left->picture, Name(c.left));
    EXPECT_EQ(right->picture, Name(c.right));
    // The breakthrough pair is the level plus 3 and plus 4, capped at the mode's last level: 13 in
    // mode 2 and 18 in mode 3. Level 9 in mode 2 gives 12 and 13; level 15 in mode 3 gives 18 and,
    // instead of 19, 18 again.
    icons->ChangeImageBreakthrough();
    EXPECT_EQ(left->picture, Name(c.breakthroughLeft));
    EXPECT_EQ(right->picture, Name(c.breakthroughRight));
    world.Frame(0.02f);  // the next frame follows the level again
    EXPECT_EQ(left->picture, Name(c.left));
}

INSTANTIATE_TEST_SUITE_P(Icons, ByMode,
                         ::testing::Values(IconCase{"OpeningLevel0", 1, 0, 0, 1, 3, 4},
                                           IconCase{"NormalLevel12", 2, 12, 12, 13, 13, 13},
                                           IconCase{"NormalLevel13", 2, 13, 13, 13, 13, 13},
                                           IconCase{"NormalLevel9", 2, 9, 9, 10, 12, 13},
                                           IconCase{"HardLevel13", 3, 13, 13, 14, 16, 17},
                                           IconCase{"HardLevel15", 3, 15, 15, 16, 18, 18},
                                           IconCase{"HardLevel17", 3, 17, 17, 18, 18, 18},
                                           IconCase{"HardLevel18", 3, 18, 18, 18, 18, 18}),
                         engine::test::CaseName{});

// Level 18 has the last picture, so the next one would be index 19, past the end of the list. The
// right icon repeats the last picture instead.
TEST_F(Icons, PastTheRosterTheLastDinosaurStandsIn) {
    game->Mode = 1;
    stats.playerLevel = 18;
    world.Frame(0.02f);
    EXPECT_EQ(right->picture, Name(18));
}

}  // namespace
}  // namespace player
