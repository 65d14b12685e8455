// Figures of small hand-made sets of runs.
#include <gtest/gtest.h>

#include "app/simulate/Figures.h"

#include "app/simulate/PlayedRuns.h"

namespace {

using app::autoplay::RunRecord;
using app::simulate::MakeGroups;
using app::simulate::test::Played;
using app::simulate::SpreadOf;

// Checks the spread of plain numbers, given unsorted, and then the groups MakeGroups forms from
// runs built by Played, whose even pace lets the expected figures be worked out by hand.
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
    // The win alone counts here: 14 levels of 20 s make 280, while the run that died ended at 336.
    EXPECT_DOUBLE_EQ(never.winSeconds.median, 280.0);
    // Level 1 comes at 20 s and at 24 s; the median of two values is halfway between them.
    EXPECT_DOUBLE_EQ(never.firstGrowthSeconds.median, 22.0);
    EXPECT_DOUBLE_EQ(never.levels[5].secondsAt.median, 22.0);
    EXPECT_DOUBLE_EQ(never.levels[5].onScreen.bigger, 2.0);
    EXPECT_DOUBLE_EQ(never.levels[5].onScreen.edible, 3.0);
    // A sum over both runs, 3 + 3, not a median.
    EXPECT_EQ(never.hitsByGap[0], 6);
    // The level chart holds a run's last level once it is over.
    EXPECT_DOUBLE_EQ(never.levelAt.back().median, 13.0);
}

}  // namespace
