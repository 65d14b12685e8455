// The rank board: starting ranks (first board ever and later ones), the rows around the
// player, the real-time climb reported through the rows' trigger areas, the score and the
// player's flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/data/RankData.h"
#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/EventManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/files/SaveStore.h"
#include "platform/files/TestFolder.h"
#include "ui/Rank.h"
#include "ui/RankItemOther.h"
#include "ui/RankItemPlayer.h"
#include "ui/UiTriggerArea.h"
#include "ui/Utils.h"

namespace ui {
namespace {

constexpr float kFrame = 1.f / 60;

const app::RankBoardData& Board() {
    return app::test::ShippedData().rank.board;
}
/// The scroll and the settle, with a few frames to spare.
const int kClimbFrames =
    static_cast<int>((Board().scrollSeconds + Rank::kSettleSeconds) / kFrame) + 5;
constexpr std::int32_t kScore = 4321;
constexpr engine::Vec2 kRowSize{800.f, 100.f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

engine::GameObject& Box(engine::World& w, engine::GameObject* parent, const char* name,
                        engine::Vec2 size) {
    engine::GameObject& o = w.CreateObject(name, parent);
    o.AddComponent<engine::RectTransform>().Place(kCentre, {}, size);
    return o;
}

engine::Text& TextIn(engine::World& w, engine::GameObject& parent, const char* name) {
    return Box(w, &parent, name, {100.f, 50.f}).AddComponent<engine::Text>();
}

/// A world with its own save store and a board built by hand, as the scene builds one.
class BoardRig {
  public:
    BoardRig() : save(std::make_unique<platform::SaveStore>(folder.path())) {}

    /// A board of the game's list length (or the given one), inactive until Show().
    void Build(std::uint64_t seed, std::int32_t above = 0) {
        world.random().Seed(seed);
        board = &world.CreateObject("Board", nullptr, false);
        board->AddComponent<engine::RectTransform>().StretchToParent();
        list = Box(world, board, "List", kRowSize).GetComponent<engine::RectTransform>();
        engine::GameObject& row = Box(world, board, "Player", kRowSize);
        player = &row.AddComponent<RankItemPlayer>();
        player->rank = &TextIn(world, row, "Rank");
        player->score = &TextIn(world, row, "Score");
        player->flat = &Box(world, &row, "Flag", {60.f, 40.f}).AddComponent<engine::Image>();
        row.AddComponent<UiTriggerArea>();

        rank = &board->AddComponent<Rank>();
        rank->item = {
            "Row", [](engine::GameObject& o) {
                engine::World& w = o.world();
                o.tag = "Rank";
                o.AddComponent<engine::RectTransform>().Place(kCentre, {}, kRowSize);
                auto& item = o.AddComponent<RankItemOther>();
                item.txtRank = &TextIn(w, o, "Rank");
                item.txtName = &TextIn(w, o, "Name");
                item.flat = &Box(w, &o, "Flag", {60.f, 40.f}).AddComponent<engine::Image>();
                o.AddComponent<UiTriggerArea>();
            }};
        rank->parent = list;
        rank->itemPlayer = player;
        app::TuneRankBoard(*rank, Board());
        if (above > 0) rank->numberOfItemAbove = above;
        for (int i = 0; i < 43; ++i) rank->flats.push_back("f" + std::to_string(i));
        rank->unknownFlag = "globe";
        rank->playerStats = &stats;
        stats.playerExpTotal = kScore;
    }

    /// Shows the board with the game frozen (the climb runs in real time) and lets it end.
    void ShowAndClimb() {
        world.SetTimeScale(0.f);
        board->SetActive(true);
        startRank = rank->playerRank;
        for (int i = 0; i < kClimbFrames; ++i) world.Frame(kFrame);
    }

    [[nodiscard]] std::string Shown() const { return player->rank->text; }

    platform::testing::TestFolder folder;
    std::unique_ptr<platform::SaveStore> save;
    engine::World world;
    core::PlayerStatsSO stats;
    engine::GameObject* board = nullptr;
    engine::RectTransform* list = nullptr;
    RankItemPlayer* player = nullptr;
    Rank* rank = nullptr;
    std::int32_t startRank = 0;
};

class RankBoard : public ::testing::Test, protected BoardRig {};

TEST(RankBoardFirst, TheFirstBoardEverDrawsItsStartAndClimbsItsPlaces) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 7u, 11u}) {
        SCOPED_TRACE(seed);
        BoardRig b;  // a fresh save store: no board has ever been shown
        b.Build(seed);
        engine::test::LogCapture log;
        b.world.SetTimeScale(0.f);
        b.board->SetActive(true);
        const std::int32_t start = b.rank->playerRank;
        EXPECT_GE(start, Board().startRankMin);
        EXPECT_LT(start, Board().startRankMax);
        EXPECT_EQ(b.save->GetInt(Utils::FILE_NAME_RANK, -1), start);
        EXPECT_EQ(b.Shown(), "#" + std::to_string(start));
        EXPECT_EQ(b.player->score->text, std::to_string(kScore));
        for (int i = 0; i < kClimbFrames; ++i) b.world.Frame(kFrame);

        const std::int32_t offset = b.rank->offsetRank();
        EXPECT_GE(offset, Board().climbMin);
        EXPECT_LT(offset, Board().climbMax);
        const std::int32_t final = start - offset;
        EXPECT_EQ(b.Shown(), "#" + std::to_string(final));
        // The last rival row that met the player's row is the one it stops on.
        EXPECT_EQ(b.rank->currentRank, final);
        EXPECT_EQ(b.player->score->text, std::to_string(kScore));
        EXPECT_EQ(b.rank->playerRank, kScore);
        EXPECT_EQ(b.save->GetInt(Utils::FILE_NAME_RANK, -1), kScore);
        EXPECT_TRUE(log.Has(engine::log::Level::Error, "Player Rank: " + std::to_string(start) +
                                                           " + " + std::to_string(offset)));
        EXPECT_FLOAT_EQ(b.player->transform().localScale.x, 1.f);
    }
}

TEST_F(RankBoard, LaterBoardsStartAtTheTopWhateverWasStored) {
    save->SetInt(Utils::FILE_NAME_RANK, 7);
    Build(5);
    ShowAndClimb();
    EXPECT_EQ(startRank, Board().startRankMax);
    const std::int32_t final = Board().startRankMax - rank->offsetRank();
    EXPECT_EQ(Shown(), "#" + std::to_string(final));
    EXPECT_FLOAT_EQ(list->anchoredPosition.y,
                    Board().itemOffset * static_cast<float>(rank->offsetRank()));
}

TEST_F(RankBoard, RivalsSitJustAboveAndBelowThePlayer) {
    Build(9);
    ShowAndClimb();
    const auto above = static_cast<std::size_t>(Board().numberOfItemAbove - 1);
    const auto below = static_cast<std::size_t>(Board().numberOfItemBelow - 1);
    ASSERT_EQ(rank->rowsAbove().size(), above);
    ASSERT_EQ(rank->rowsBelow().size(), below);
    const std::vector<std::string>& names = Board().rivalNames;
    for (std::size_t i = 0; i < above; ++i) {
        const RankItemOther& row = *rank->rowsAbove()[i];
        EXPECT_EQ(row.rank, startRank - static_cast<std::int32_t>(i) - 1);
        EXPECT_EQ(row.txtRank->text, "#" + std::to_string(row.rank));
        EXPECT_EQ(row.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y,
                  -Board().itemOffset * static_cast<float>(i + 1));
        EXPECT_NE(std::find(names.begin(), names.end(), row.txtName->text), names.end());
        EXPECT_EQ(row.flat->picture.substr(0, 1), "f");
    }
    for (std::size_t i = 0; i < below; ++i)
        EXPECT_EQ(rank->rowsBelow()[i]->rank, startRank + static_cast<std::int32_t>(i) + 1);
}

TEST_F(RankBoard, AShortListStaysStillButThePlayerStillClimbs) {
    constexpr std::int32_t kShortList = 20;
    ASSERT_LE(kShortList, Board().climbMin) << "the climb ends past the list's last row";
    Build(4, kShortList);
    ShowAndClimb();
    EXPECT_FLOAT_EQ(rank->target(), 0.f);
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, 0.f);
    EXPECT_EQ(rank->currentRank, Rank::kUntouchedRank);  // no row passed the player's
    EXPECT_EQ(Shown(), "#" + std::to_string(startRank - rank->offsetRank()));
}

TEST_F(RankBoard, ThePlayersFlagFollowsTheLanguageWithAGlobeForTheRest) {
    Build(1);
    const struct {
        std::int32_t code;
        const char* flag;
    } cases[] = {{10, "f10"}, {0, "f0"}, {42, "f42"}, {-1, "globe"}, {43, "globe"}};
    for (const auto& c : cases) EXPECT_EQ(rank->PlayerFlag(c.code), c.flag) << c.code;
    rank->flats.resize(20);
    EXPECT_EQ(rank->PlayerFlag(30), "globe");
    rank->deviceLanguage = 10;
    board->SetActive(true);
    EXPECT_EQ(player->flat->picture, "f10");
}

TEST(RankItemPlayerTest, OnlyRivalRowsReportTheirRank) {
    engine::World world;
    engine::GameObject& me = Box(world, nullptr, "Player", kRowSize);
    me.AddComponent<UiTriggerArea>();
    auto& player = me.AddComponent<RankItemPlayer>();
    std::vector<std::int32_t> heard;
    const auto token = core::EventManager::OnCollideRankItem.Subscribe(
        [&](std::int32_t r) { heard.push_back(r); });
    engine::GameObject& rival = Box(world, nullptr, "Rival", kRowSize);
    rival.tag = "Rank";
    rival.AddComponent<RankItemOther>().rank = 77;
    rival.AddComponent<UiTriggerArea>();
    engine::GameObject& untagged = Box(world, nullptr, "Other", kRowSize);
    untagged.AddComponent<RankItemOther>().rank = 5;
    untagged.AddComponent<UiTriggerArea>();
    engine::GameObject& noRow = Box(world, nullptr, "NoRow", kRowSize);
    noRow.tag = "Rank";
    noRow.AddComponent<UiTriggerArea>();

    world.Frame(kFrame);
    world.Frame(kFrame);  // still overlapping: no second report
    EXPECT_EQ(heard, std::vector<std::int32_t>{77});
    // Leaving (edges touching is not overlapping) and coming back reports again.
    auto* rect = rival.GetComponent<engine::RectTransform>();
    rect->anchoredPosition.y = kRowSize.y;
    world.Frame(kFrame);
    rect->anchoredPosition.y = kRowSize.y * 0.5f;
    world.Frame(kFrame);
    EXPECT_EQ(heard, (std::vector<std::int32_t>{77, 77}));
    (void)player;
    core::EventManager::OnCollideRankItem.Unsubscribe(token);
}

}  // namespace
}  // namespace ui
