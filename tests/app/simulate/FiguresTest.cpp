// Figures of small hand-made sets of runs.
#include <gtest/gtest.h>

#include "app/simulate/Figures.h"
#include "app/simulate/Report.h"

namespace {

using app::autoplay::kGapReach;
using app::autoplay::RunRecord;
using app::autoplay::Sample;
using app::simulate::MakeGroups;
using app::simulate::SpreadOf;

/// A normal-mode run that grows one level every `perLevel` seconds, with `bigger` biters
/// and `edible` meals on screen in every sample.
RunRecord Played(const char* strategy, double perLevel, const char* outcome, int bigger, int edible) {
    RunRecord r;
    r.strategy = strategy;
    r.data = "A: game.json";
    r.outcome = outcome;
    r.mode = 2;
    for (int l = 0; l <= 14; ++l) r.levelTimes[std::size_t(l)] = perLevel * l;
    r.endTime = perLevel * 14;
    r.finalLevel = 14;
    r.waves = 3;
    r.hitsByGap = {3, 1, 1};
    for (double t = 0.0; t < r.endTime; t += 0.5) {
        Sample s;
        s.time = float(t);
        s.level = int(t / perLevel);
        s.onScreen[std::size_t(kGapReach + 1)] = std::uint16_t(bigger);
        s.onScreen[std::size_t(kGapReach - 1)] = std::uint16_t(edible);
        r.samples.push_back(s);
    }
    return r;
}

TEST(Figures, QuartilesOfAFewValues) {
    const auto s = SpreadOf({4.0, 1.0, 3.0, 2.0, 5.0});
    EXPECT_DOUBLE_EQ(s.median, 3.0);
    EXPECT_DOUBLE_EQ(s.q1, 2.0);
    EXPECT_DOUBLE_EQ(s.q3, 4.0);
    EXPECT_EQ(SpreadOf({}).count, 0u);
}

TEST(Figures, GroupsByStrategyWithTheirFigures) {
    const std::vector<RunRecord> runs = {Played("never-normal", 20, "win", 2, 3),
                                         Played("never-normal", 24, "death", 2, 3),
                                         Played("always-normal", 2, "win", 0, 5)};
    const auto groups = MakeGroups(runs);
    ASSERT_EQ(groups.size(), 2u);
    const auto& never = groups[0];
    EXPECT_EQ(never.Label(), "never-normal") << "one data file: no data label";
    EXPECT_EQ(never.wins, 1u);
    EXPECT_EQ(never.deaths, 1u);
    EXPECT_DOUBLE_EQ(never.winSeconds.median, 280.0);
    EXPECT_DOUBLE_EQ(never.firstGrowthSeconds.median, 22.0);
    EXPECT_DOUBLE_EQ(never.levels[5].secondsAt.median, 22.0);
    EXPECT_DOUBLE_EQ(never.levels[5].onScreen.bigger, 2.0);
    EXPECT_DOUBLE_EQ(never.levels[5].onScreen.edible, 3.0);
    EXPECT_EQ(never.hitsByGap[0], 6);
    // The level chart holds a run's last level once it is over.
    EXPECT_DOUBLE_EQ(never.levelAt.back().median, 13.0);
}

TEST(Figures, TargetsAreCheckedForTheGroupsTheyConcern) {
    const std::vector<RunRecord> runs = {Played("never-normal", 20, "win", 2, 3),
                                         Played("always-normal", 2, "win", 0, 5)};
    const auto groups = MakeGroups(runs);
    const auto never = app::simulate::CheckTargets(groups[0]);
    ASSERT_EQ(never.size(), 7u);
    for (const auto& t : never) {
        // 20 s a level: first growth and the even pace miss their targets, the rest holds.
        const bool expected = t.target.find("first growth") == std::string::npos &&
                              t.target.find("grows with the level") == std::string::npos;
        EXPECT_EQ(t.met, expected) << t.target << ": " << t.value;
    }
    const auto always = app::simulate::CheckTargets(groups[1]);
    ASSERT_EQ(always.size(), 1u);
    EXPECT_FALSE(always[0].met) << "28 s is short of two minutes";
}

TEST(Report, APageWithEveryChartAndSafeLabels) {
    std::vector<RunRecord> runs = {Played("never-normal", 20, "win", 2, 3)};
    runs.push_back(runs[0]);
    runs[1].data = "B: <tuned>.json";
    const auto groups = MakeGroups(runs);
    EXPECT_EQ(groups[1].Label(), "B: <tuned>.json / never-normal");
    const std::string html = app::simulate::RenderReport(groups, {1, 1, {"a", "b"}});
    std::size_t charts = 0;
    for (std::size_t at = 0; (at = html.find("<svg", at)) != std::string::npos; ++at) ++charts;
    EXPECT_EQ(charts, 4u + groups.size()) << "four shared charts and one per group";
    EXPECT_EQ(html.find("<tuned>"), std::string::npos);
    EXPECT_NE(html.find("&lt;tuned&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    std::size_t addresses = 0, namespaces = 0;
    for (std::size_t at = 0; (at = html.find("http", at)) != std::string::npos; ++at) {
        ++addresses;
        namespaces += html.compare(at, 26, "http://www.w3.org/2000/svg") == 0 ? 1 : 0;
    }
    EXPECT_EQ(addresses, namespaces) << "nothing is fetched from the net";
}

}  // namespace
