/*
 * Sends a filled run record through JSON and back, then checks that reading malformed JSON throws
 * instead of returning a half-filled record.
 */
#include <gtest/gtest.h>

#include "app/autoplay/RunRecord.h"

namespace {

using app::autoplay::RunRecord;

TEST(RunRecord, RoundTripsThroughJson) {
    RunRecord r;
    r.strategy = "never-normal";
    r.data = "A: game.json";
    r.seed = 9;
    r.outcome = "win";
    r.endTime = 301.5;
    r.levelTimes[1] = 6.25;
    r.hitsByGap = {2, 1, 0};
    r.offersShown["breakthrough"] = 12;
    app::autoplay::Sample s;
    s.time = 0.5f;
    s.level = 3;
    s.giant = true;
    s.onScreen[app::autoplay::kGapReach + 3] = 2;
    r.samples.push_back(s);
    const RunRecord back = app::autoplay::RunRecordFromJson(app::autoplay::ToJson(r));
    // The records are compared as JSON, which would miss a field that ToJson leaves out, so the
    // checks below read two sample fields directly.
    EXPECT_EQ(app::autoplay::ToJson(back), app::autoplay::ToJson(r));
    EXPECT_EQ(back.samples.at(0).onScreen[app::autoplay::kGapReach + 3], 2);
    EXPECT_TRUE(back.samples.at(0).giant);
}

TEST(RunRecord, ABrokenRecordIsRefused) {
    nlohmann::json j = app::autoplay::ToJson(RunRecord{});
    // Two bare numbers are too little to make a sample.
    j["samples"] = nlohmann::json::array({nlohmann::json::array({1, 2})});
    EXPECT_THROW((void)app::autoplay::RunRecordFromJson(j), nlohmann::json::exception);
    j.erase("outcome");
    EXPECT_THROW((void)app::autoplay::RunRecordFromJson(j), nlohmann::json::exception);
}

}  // namespace
