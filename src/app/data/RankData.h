#pragma once
// The rank board's and the rating prompt's designer values from data/game.json:
//   "rankBoard": {"numberOfItemAbove", "numberOfItemBelow", "itemOffset", "ease",
//                 "playerStartScale", "startRankMin", "startRankMax", "climbMin",
//                 "climbMax", "scrollSeconds", "rivalNames"},
//   "rating": {"feedbackUrl"},
//   "storeReview": {"requestSucceeds", "launchSucceeds"}
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "platform/services/StoreReview.h"

namespace app {

class DataReader;

struct RankBoardData {
    int numberOfItemAbove = 0;  // rows above the player, plus one
    int numberOfItemBelow = 0;
    float itemOffset = 0.f;  // pixels between rows
    engine::Ease ease = engine::Ease::Linear;
    float playerStartScale = 0.f;  // the player's row while it climbs
    int startRankMin = 0;          // the first board's start, drawn from [min, max)
    int startRankMax = 0;          // and every later board's
    int climbMin = 0;              // places climbed, drawn from [min, max)
    int climbMax = 0;
    float scrollSeconds = 0.f;  // the climb, real seconds
    std::vector<std::string> rivalNames;
};

struct RatingData {
    std::string feedbackUrl;  // where Give feedback sends the player; empty: nowhere
    platform::StoreReviewSettings storeReview;
};

struct RankData {
    RankBoardData board;
    RatingData rating;
};

/// Reads the three sections from the file's top object; throws DataError on a bad field.
void ReadRankData(const DataReader& root, RankData& out);

}  // namespace app
