// The report's targets and its page.
#include "app/simulate/Report.h"

#include <gtest/gtest.h>

#include "app/simulate/PlayedRuns.h"

namespace {

using app::autoplay::RunRecord;
using app::simulate::MakeGroups;
using app::simulate::test::Played;

// Feeds groups of hand-made runs to CheckTargets and RenderReport. Which targets come back depends
// on the group's strategy: the three groups here get seven, one and none. The page is checked as
// plain text, by searching for and counting pieces of its markup.
TEST(Report, TargetsAreCheckedForTheGroupsTheyConcern) {
    const std::vector<RunRecord> runs = {Played("never-normal", 20, "win", 2, 3),
                                         Played("always-normal", 2, "win", 0, 5),
                                         Played("random-normal", 20, "win", 2, 3)};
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
    EXPECT_TRUE(app::simulate::CheckTargets(groups[2]).empty()) << "no targets for coin tosses";
}

TEST(Report, APageWithEveryChartAndSafeLabels) {
    std::vector<RunRecord> runs = {Played("never-normal", 20, "win", 2, 3)};
    runs.push_back(runs[0]);
    // The two runs now differ in their data file alone, which is enough to make two groups and to
    // put the file's name into the label.
    runs[1].data = "B: <tuned>.json";
    const auto groups = MakeGroups(runs);
    EXPECT_EQ(groups[1].Label(), "B: <tuned>.json / never-normal");
    const std::string html = app::simulate::RenderReport(groups, {1, 1, {"a", "b"}});
    std::size_t charts = 0;
    // The ++at steps past the match just counted; without it find would return the same place for
    // ever.
    for (std::size_t at = 0; (at = html.find("<svg", at)) != std::string::npos; ++at) ++charts;
    EXPECT_EQ(charts, 4u + groups.size()) << "four shared charts and one per group";
    // This check and the next belong together: a page that dropped the label altogether would pass
    // this one alone.
    EXPECT_EQ(html.find("<tuned>"), std::string::npos);
    EXPECT_NE(html.find("&lt;tuned&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    std::size_t addresses = 0, namespaces = 0;
    for (std::size_t at = 0; (at = html.find("http", at)) != std::string::npos; ++at) {
        ++addresses;
        // The SVG namespace name is 26 characters long, so compare looks at just that much. Any
        // other address raises only the first count, and the two then differ.
        namespaces += html.compare(at, 26, "http://www.w3.org/2000/svg") == 0 ? 1 : 0;
    }
    EXPECT_EQ(addresses, namespaces) << "nothing is fetched from the net";
}

}  // namespace
