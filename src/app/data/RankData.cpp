/*
 * Checks the rank board and rating values while copying them from the data file into RankData.
 * Each number is read together with its allowed range, and some ranges depend on values read
 * earlier, so the order of the reads matters: the row counts come before ReadClimb, which limits
 * the climb by them and by the start rank. A bad field throws part-way, leaving the fields before
 * it already overwritten.
 */
#include "app/data/RankData.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/data/DataReader.h"

namespace app {

namespace {
constexpr int kMaxRows = 200;
constexpr float kMinOffset = 20.f, kMaxOffset = 400.f;
constexpr float kMinScale = 0.5f, kMaxScale = 2.f;
constexpr int kMaxStartRank = 1'000'000;
constexpr float kMinScrollSeconds = 0.1f, kMaxScrollSeconds = 30.f;
constexpr std::size_t kMaxNames = 10'000;

// Names must match exactly, including case. The size is written out, so a new easing needs both a
// row and a higher count.
constexpr std::array<std::pair<std::string_view, engine::Ease>, 13> kEases{{
    {"Linear", engine::Ease::Linear},
    {"InQuad", engine::Ease::InQuad},
    {"OutQuad", engine::Ease::OutQuad},
    {"InOutQuad", engine::Ease::InOutQuad},
    {"InCubic", engine::Ease::InCubic},
    {"OutCubic", engine::Ease::OutCubic},
    {"InOutCubic", engine::Ease::InOutCubic},
    {"OutBack", engine::Ease::OutBack},
    {"InBack", engine::Ease::InBack},
    {"OutElastic", engine::Ease::OutElastic},
    {"OutBounce", engine::Ease::OutBounce},
    {"InOutSine", engine::Ease::InOutSine},
    {"OutSine", engine::Ease::OutSine},
}};

// Fail must throw here, because no value is returned when the search finds nothing.
engine::Ease ReadEase(const DataReader& r, std::string_view key) {
    const std::string name = r.String(key);
    for (const auto& [text, ease] : kEases)
        if (text == name) return ease;
    r.Fail("rankBoard." + std::string(key), "an easing name such as \"InOutCubic\" or \"OutQuad\"");
}
void ReadClimb(const DataReader& board, RankBoardData& out) {
    // Draws exclude their upper bound, so each range holds at least one value.
    out.startRankMin = board.Int("startRankMin", 1, kMaxStartRank - 1);
    out.startRankMax = board.Int("startRankMax", out.startRankMin + 1, kMaxStartRank);
    // The climb ends on a row above the player, and a rank stays at 1 or more.
    const int mostRows = std::min(out.numberOfItemAbove - 1, out.startRankMin - 1);
    // With numberOfItemAbove 8 and startRankMin 5, mostRows is min(7, 4) = 4. If either is 1 it is
    // 0, and no climb fits.
    if (mostRows < 1)
        board.Fail("rankBoard.numberOfItemAbove", "room for at least one row above the player");
    out.climbMin = board.Int("climbMin", 1, mostRows);
    // For mostRows 4 the limit is 5, which as an excluded bound still gives at most 4 places.
    out.climbMax = board.Int("climbMax", out.climbMin + 1, mostRows + 1);
    out.scrollSeconds = board.Float("scrollSeconds", kMinScrollSeconds, kMaxScrollSeconds);
    const DataReader names = board.Array("rivalNames", 1, kMaxNames);
    out.rivalNames.clear();
    for (std::size_t i = 0; i < names.size(); ++i) out.rivalNames.push_back(names.StringAt(i));
}
}  // namespace

void ReadRankData(const DataReader& root, RankData& out) {
    const DataReader board = root.Object("rankBoard");
    out.board.numberOfItemAbove = board.Int("numberOfItemAbove", 1, kMaxRows);
    out.board.numberOfItemBelow = board.Int("numberOfItemBelow", 1, kMaxRows);
    out.board.itemOffset = board.Float("itemOffset", kMinOffset, kMaxOffset);
    out.board.ease = ReadEase(board, "ease");
    out.board.playerStartScale = board.Float("playerStartScale", kMinScale, kMaxScale);
    ReadClimb(board, out.board);
    out.rating.feedbackUrl = root.Object("rating").String("feedbackUrl", true);
    const DataReader review = root.Object("storeReview");
    out.rating.storeReview.requestSucceeds = review.Bool("requestSucceeds");
    out.rating.storeReview.launchSucceeds = review.Bool("launchSucceeds");
}

}  // namespace app
