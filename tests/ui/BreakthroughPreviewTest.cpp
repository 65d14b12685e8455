// The breakthrough popup's dinosaurs: the level just reached and three levels up, capped
// at the chosen mode's top.
#include <gtest/gtest.h>

#include <string>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "ui/BreakthroughPreview.h"

namespace ui {
namespace {

// The level and mode set before the popup opens, and the index of the sprite expected in the "to"
// picture. Levels may lie beyond the mode's top, as 19 does in mode 3.
struct Case {
    std::int32_t level, mode, target;
};

TEST(BreakthroughPreviewTest, ShowsTheDinosaurThreeLevelsUpWithinTheMode) {
    engine::World world;
    core::PlayerStatsSO stats;
    auto& gm = world.CreateObject("GameManager", nullptr, false).AddComponent<core::GameManager>();
    app::TuneRunController(gm, app::test::ShippedData());
    // Kept inactive until the references and sprites are in place, because the preview picks its
    // pictures when the popup is activated.
    engine::GameObject& popup = world.CreateObject("Popup1", nullptr, false);
    auto& from = world.CreateObject("From", &popup).AddComponent<engine::Image>();
    auto& to = world.CreateObject("To", &popup).AddComponent<engine::Image>();
    auto& preview = popup.AddComponent<BreakthroughPreview>();
    preview.playerStats = &stats;
    preview.gameManager = &gm;
    preview.imageFrom = &from;
    preview.imageTo = &to;
    // The sprite name carries its index, so a picture's name tells which level was chosen.
    for (int level = 0; level < core::kLevelCount; ++level)
        preview.sprites.push_back("dino_" + std::to_string(level));
    // Mode 1 cannot pass level 8 before the choice, but the cap still keeps to the list.
    for (const Case c : {Case{0, 1, 3}, Case{4, 1, 7}, Case{9, 2, 12}, Case{11, 2, 13},
                         Case{13, 2, 13}, Case{15, 3, 18}, Case{18, 3, 18}, Case{19, 3, 18}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " mode " << c.mode);
        // The target is level + 3 held to the mode's top: level 9 in mode 2 gives 12, level 11
        // would give 14 but stops at 13, and level 19 in mode 3 comes back down to 18.
        EXPECT_EQ(BreakthroughPreview::TargetLevel(c.level, c.mode),
                  std::min(c.target, core::kTopLevel));
        stats.playerLevel = c.level;
        gm.Mode = c.mode;
        popup.SetActive(true);
        EXPECT_EQ(from.picture, "dino_" + std::to_string(std::min(c.level, core::kTopLevel)));
        EXPECT_EQ(to.picture, "dino_" + std::to_string(c.target));
        // Hiding the popup makes the next pass's SetActive(true) a real activation, which is what
        // refreshes both pictures.
        popup.SetActive(false);
    }
}

}  // namespace
}  // namespace ui
