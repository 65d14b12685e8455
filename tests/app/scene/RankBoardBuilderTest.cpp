// The end screen's board and the rating panel as the scene builds them: the board climbs
// through its rows' trigger areas with rows outside its window hidden, and the panel has
// every button its prompt binds, hidden until asked for.
#include "app/scene/RankBoardBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "app/data/RankData.h"
#include "app/data/ShippedData.h"
#include "app/scene/RatingBuilder.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/files/SaveStore.h"
#include "platform/files/TestFolder.h"
#include "services/PanelRating.h"
#include "ui/Rank.h"
#include "ui/RankItemOther.h"
#include "ui/RankItemPlayer.h"

namespace app {
namespace {

constexpr float kFrame = 1.f / 60;

// Builds the board under an inactive object, runs it with the game clock stopped, then reads the
// result from the components: the player's texts and flag, and the alpha of the rows above.
TEST(RankBoardBuilderTest, TheBuiltBoardClimbsAndShowsOnlyTheRowsInItsWindow) {
    platform::testing::TestFolder folder;
    platform::SaveStore save(folder.path());
    engine::World world(4);
    const RankBoardData& board = test::ShippedData().rank.board;
    core::PlayerStatsSO stats;
    stats.playerExpTotal = 250;
    // Inactive while it is built, so that the board is complete before SetActive(true) starts it
    // below.
    engine::GameObject& area = world.CreateObject("Area", nullptr, false);
    area.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {}, {760.f, 700.f});
    const RankBoardRefs refs =
        BuildRankBoard(world, area, stats, board,
                       static_cast<std::int32_t>(platform::SystemLanguage::French));
    // With a time scale of zero, scaled time stands still, so the frames below can move the board
    // only through unscaled time.
    world.SetTimeScale(0.f);
    area.SetActive(true);
    // The climb's length plus one second to settle, as whole frames: a scrollSeconds of 2 would
    // give about 180 frames of 1/60 s.
    const int climbFrames = static_cast<int>((board.scrollSeconds + 1.f) / kFrame);
    for (int i = 0; i < climbFrames; ++i) world.Frame(kFrame);

    const std::int32_t final = refs.rank->currentRank;
    EXPECT_EQ(refs.player->rank->text, "#" + std::to_string(final));
    // The lowest start less the longest climb bounds the final rank from below: with a
    // startRankMin of 100 and a climbMax of 30, 71 passes and 70 fails.
    EXPECT_GT(final, board.startRankMin - board.climbMax);
    EXPECT_EQ(refs.player->score->text, "250");
    EXPECT_EQ(refs.player->flat->picture, "flag_fr");
    int shown = 0;
    for (const ui::RankItemOther* row : refs.rank->rowsAbove()) {
        const float alpha = row->gameObject().GetComponent<engine::CanvasGroup>()->alpha;
        // Hidden rows stay in the list with an alpha of zero, so a row that is only partly faded
        // still counts as shown.
        if (alpha > 0.f) ++shown;
        if (row->rank == final) {
            EXPECT_FLOAT_EQ(alpha, 1.f);
        }
    }
    EXPECT_GE(shown, 3);
    EXPECT_LE(shown, 8);  // a 700 px board shows a handful of rows, not all of them
}

TEST(RatingBuilderTest, ThePanelHasEveryButtonAndStartsHidden) {
    engine::World world;
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>().StretchToParent();
    services::PanelRating& panel = BuildRatingPanel(world, canvas, "https://example.com/f");
    EXPECT_EQ(panel.gameObject().name(), "PanelRating");
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // Fatal on a mismatch, since the loop below indexes five entries.
    ASSERT_EQ(panel._btnArray.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel._btnArray[i]->gameObject().name(), "Star" + std::to_string(i + 1));
    const struct {
        engine::Button* button;
        const char* name;
    } buttons[] = {{panel._btnRate, "Rate"},
                   {panel._btnLater, "Later"},
                   {panel._btnNever, "Never"},
                   {panel._btnNoThanks, "NoThanks"},
                   {panel._btnGiveFeedback, "GiveFeedback"}};
    for (const auto& b : buttons) {
        // Stops the test before the next line dereferences a null button.
        ASSERT_NE(b.button, nullptr) << b.name;
        EXPECT_EQ(b.button->gameObject().name(), b.name);
    }
    EXPECT_EQ(panel.feedbackUrl, "https://example.com/f");
    EXPECT_TRUE(world.operations().Has("PanelRating.Show"));
    // Invoked by name, not through the panel reference, so the registered operation itself must
    // show the panel, and on its first step.
    world.operations().Invoke("PanelRating.Show");
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_FALSE(panel.isStep2());
}

}  // namespace
}  // namespace app
