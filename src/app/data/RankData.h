#pragma once
// The rank board's and the rating prompt's designer values from data/game.json:
//   "rankBoard": {"numberOfItemAbove", "numberOfItemBelow", "itemOffset", "ease",
//                 "playerStartScale"},
//   "rating": {"feedbackUrl"},
//   "storeReview": {"requestSucceeds", "launchSucceeds"}
#include <string>

#include "engine/Ease.h"
#include "platform/services/StoreReview.h"

namespace app {

class DataReader;

struct RankBoardData {
    int numberOfItemAbove = 50;  // rows above the player, plus one
    int numberOfItemBelow = 10;
    float itemOffset = 110.f;  // pixels between rows
    engine::Ease ease = engine::Ease::InOutCubic;
    float playerStartScale = 1.08f;  // the player's row while it climbs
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
