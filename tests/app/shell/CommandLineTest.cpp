/*
 * Checks how app::ParseCommandLine turns an argument list into one of two results: app::Options
 * for a line that can run, or app::ParseExit with a status, a text and the stream it belongs on.
 * The tests assert which alternative they hold before std::get, because std::get on the other one
 * throws. Accepted lines are compared field by field. Rejected lines sit in a parameter table that
 * pairs the arguments with a fragment the message has to contain.
 */
#include <gtest/gtest.h>

#include "app/shell/CommandLine.h"
#include "engine/CaseName.h"

namespace {

using engine::test::PrintTo;  // cases print as their names

// The list starts at the first option; no program name goes in front.
app::ParseResult Parse(std::vector<std::string> args) {
    return app::ParseCommandLine(args);
}

TEST(CommandLine, ReadsEveryOption) {
    const auto result =
        Parse({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/d", "--now",
               "2026-12-23T10:00:00", "--control", "--screenshot", "o.png", "--window", "540x960",
               "--fullscreen", "--game-data", "g.json", "--scene", "0"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(result));
    const auto& o = std::get<app::Options>(result);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    // Kept apart from the value, since no number is left over to mean "no seed".
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.now, "2026-12-23T10:00:00");
    EXPECT_TRUE(o.control);
    EXPECT_EQ(o.screenshot, "o.png");
    // "540x960" is split at the x: width first, then height.
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.gameData, "g.json");
    // An empty optional never equals a value, so this also fails when scene 0 is mistaken for no
    // scene.
    EXPECT_EQ(o.scene, 0);
}

// The seed is 2^64 - 1, the largest unsigned 64-bit number; the error table holds its successor,
// which must be refused. The date is the last second of the last accepted year.
TEST(CommandLine, SeedsAndDatesAtTheEdgesOfTheirRanges) {
    const auto result = Parse({"--seed", "18446744073709551615", "--now", "9998-12-31T23:59:59"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(result));
    EXPECT_EQ(std::get<app::Options>(result).seed, 18446744073709551615ULL);
    const auto zero = Parse({"--seed", "0"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(zero));
    // A seed of 0 still counts as given.
    EXPECT_TRUE(std::get<app::Options>(zero).seedGiven);
}

// An empty line is a valid way to start and must not lead to the usage text.
TEST(CommandLine, DefaultsWithoutOptions) {
    const auto result = Parse({});
    ASSERT_TRUE(std::holds_alternative<app::Options>(result));
    const auto& o = std::get<app::Options>(result);
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_FALSE(o.seedGiven);
    EXPECT_FALSE(o.scene.has_value()) << "the app's own first scene";
}

// One row of the error table; `mentions` is a substring of the expected message, not the whole of
// it.
struct BadCase {
    std::vector<std::string> args;
    const char* mentions;
};
// GoogleTest finds this overload through the argument's namespace and names a failing row by its
// arguments instead of dumping raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << a << ' ';
}

class CommandLineErrors : public ::testing::TestWithParam<BadCase> {};

// No row passes --headless, so finding that word in the text shows the usage itself and not an
// echo of the arguments.
TEST_P(CommandLineErrors, PrintUsageAndExitWithTwo) {
    const auto result = Parse(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<app::ParseExit>(result));
    const auto& exit = std::get<app::ParseExit>(result);
    EXPECT_EQ(exit.status, 2);
    EXPECT_TRUE(exit.toStderr);
    EXPECT_NE(exit.text.find(GetParam().mentions), std::string::npos) << exit.text;
    EXPECT_NE(exit.text.find("--headless"), std::string::npos) << "usage is printed";
}

// The rows cover malformed values, values outside a range (18446744073709551616 is 2^64, one too
// many) and options that depend on each other. --simulate needs both --strategy and --report,
// --strategy needs --simulate, a second --game-data needs --simulate, and --control cannot join a
// simulation.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(BadCase{{"--bogus"}, "bogus"}, BadCase{{"--frames", "ten"}, "frames"},
                      BadCase{{"--frames", "-3"}, "frames"}, BadCase{{"--frames"}, "frames"},
                      BadCase{{"--window", "540"}, "--window"},
                      BadCase{{"--window", "0x960"}, "--window"},
                      BadCase{{"--now", "2026-12-23"}, "--now"}, BadCase{{"--seed", "x"}, "seed"},
                      BadCase{{"--seed", "-1"}, "--seed: expected a whole number"},
                      BadCase{{"--seed", "12345678901234567890123"}, "--seed"},
                      BadCase{{"--seed", "18446744073709551616"}, "--seed"},
                      BadCase{{"--seed", "+7"}, "--seed"},
                      BadCase{{"--now", "9999-12-31T20:00:00"}, "no later than the year 9998"},
                      BadCase{{"--remote-config", "http://127.0.0.1:99999999999/x"},
                              "--remote-config: the port 99999999999"},
                      BadCase{{"--remote-config", "gopher://x"}, "--remote-config"},
                      BadCase{{"--scene", "3"}, "scene"},
                      BadCase{{"stray"}, "stray"},
                      BadCase{{"--autoplay", "sometimes"}, "--autoplay"},
                      BadCase{{"--simulate", "5", "--report", "r"}, "--strategy"},
                      BadCase{{"--simulate", "5", "--strategy", "never"}, "--report"},
                      BadCase{{"--simulate", "5", "--strategy", "never,often", "--report", "r"},
                              "often"},
                      BadCase{{"--simulate", "0", "--strategy", "never", "--report", "r"},
                              "simulate"},
                      BadCase{{"--strategy", "never"}, "--simulate"},
                      BadCase{{"--game-data", "a.json", "--game-data", "b.json"}, "--simulate"},
                      BadCase{{"--simulate", "2", "--strategy", "never", "--report", "r",
                               "--control"},
                              "--control"}));

// Strategies add up in the order given, whether separated by commas or by repeating the option:
// "never,always-hard" and then "random" make three entries.
TEST(CommandLine, ReadsASimulationOfTwoDataFilesAndStrategies) {
    const auto result =
        Parse({"--simulate", "200", "--strategy", "never,always-hard", "--strategy", "random",
               "--game-data", "a.json", "--game-data", "b.json", "--report", "out", "--jobs", "3"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(result));
    const auto& o = std::get<app::Options>(result);
    EXPECT_EQ(o.simulate, 200);
    EXPECT_EQ(o.strategies, (std::vector<std::string>{"never", "always-hard", "random"}));
    EXPECT_EQ(o.gameData, "a.json");
    // The second --game-data fills its own field and leaves the first in place.
    EXPECT_EQ(o.compareGameData, "b.json");
    EXPECT_EQ(o.report, "out");
    EXPECT_EQ(o.jobs, 3);
}

// Both flags stop the start like an error does, but with status 0 and the text meant for standard
// output.
TEST(CommandLine, HelpAndVersionExitWithZero) {
    for (const char* flag : {"--help", "--version"}) {
        const auto result = Parse({flag});
        ASSERT_TRUE(std::holds_alternative<app::ParseExit>(result)) << flag;
        EXPECT_EQ(std::get<app::ParseExit>(result).status, 0) << flag;
        EXPECT_FALSE(std::get<app::ParseExit>(result).toStderr) << flag;
    }
}

}  // namespace
