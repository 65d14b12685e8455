/*
 * Runs a table of texts through ParseStrategy, checking the parsed fields and the full name they
 * give back. A missing mode means normal, so "never" comes back as "never-normal"; wrong case, a
 * dangling dash or an unknown word is refused.
 */
#include <gtest/gtest.h>

#include "app/autoplay/Strategy.h"

namespace {

using app::autoplay::ParseStrategy;
using app::autoplay::Videos;

struct Case {
    const char* text;
    bool valid;
    Videos videos;
    bool hard;
    const char* name;
};

class StrategyNames : public ::testing::TestWithParam<Case> {};

TEST_P(StrategyNames, ParseToTheirCanonicalName) {
    const Case& c = GetParam();
    const auto s = ParseStrategy(c.text);
    ASSERT_EQ(s.has_value(), c.valid) << c.text;
    // Refused texts stop here, so the remaining columns of their rows are mere fillers.
    if (!s) return;
    EXPECT_EQ(s->videos, c.videos);
    EXPECT_EQ(s->hardMode, c.hard);
    EXPECT_EQ(s->Name(), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrategyNames,
    ::testing::Values(Case{"never", true, Videos::Never, false, "never-normal"},
                      Case{"always-hard", true, Videos::Always, true, "always-hard"},
                      Case{"random-normal", true, Videos::Random, false, "random-normal"},
                      Case{"Never", false, {}, false, ""}, Case{"never-", false, {}, false, ""},
                      Case{"sometimes", false, {}, false, ""},
                      Case{"never-easy", false, {}, false, ""}, Case{"", false, {}, false, ""}));

}  // namespace
