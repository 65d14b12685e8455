/*
 * Checks the command-line parser through the two alternatives of its result: Options for a run, or
 * ParseExit with a status, a text and the stream it belongs on. Each test asserts the alternative
 * before std::get, which would otherwise throw. Rejected arguments form a table that one
 * parameterised test walks.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "engine/CaseName.h"

namespace {

using engine::test::PrintTo;  // cases print as their names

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
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.now, "2026-12-23T10:00:00");
    EXPECT_TRUE(o.control);
    EXPECT_EQ(o.screenshot, "o.png");
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.gameData, "g.json");
    EXPECT_EQ(o.scene, 0);
}

TEST(CommandLine, DefaultsWithoutOptions) {
    const auto result = Parse({});
    ASSERT_TRUE(std::holds_alternative<app::Options>(result));
    const auto& o = std::get<app::Options>(result);
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_FALSE(o.seedGiven);
    // An empty optional and not 0, because 0 is a scene that can be asked for, as the test above
    // does.
    EXPECT_FALSE(o.scene.has_value()) << "the app's own first scene";
}

struct BadCase {
    std::vector<std::string> args;
    const char* mentions;
};
// GoogleTest finds this through the type's namespace and labels a failing case with its arguments.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << a << ' ';
}

class CommandLineErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, PrintUsageAndExitWithTwo) {
    const auto result = Parse(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<app::ParseExit>(result));
    const auto& exit = std::get<app::ParseExit>(result);
    EXPECT_EQ(exit.status, 2);
    EXPECT_TRUE(exit.toStderr);
    EXPECT_NE(exit.text.find(GetParam().mentions), std::string::npos) << exit.text;
    // No case passes --headless, so finding it means that more than the rejected argument was
    // printed.
    EXPECT_NE(exit.text.find("--headless"), std::string::npos) << "usage is printed";
}

// The window rows cover a missing height and a zero width, --now a date without a time, and
// --frames a word, a negative number and no value at all.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(BadCase{{"--bogus"}, "bogus"}, BadCase{{"--frames", "ten"}, "frames"},
                      BadCase{{"--frames", "-3"}, "frames"}, BadCase{{"--frames"}, "frames"},
                      BadCase{{"--window", "540"}, "--window"},
                      BadCase{{"--window", "0x960"}, "--window"},
                      BadCase{{"--now", "2026-12-23"}, "--now"}, BadCase{{"--seed", "x"}, "seed"},
                      BadCase{{"--scene", "3"}, "scene"},
                      BadCase{{"stray"}, "stray"}));

// Asking for help is no error: status 0 and text for standard output, against 2 and standard error
// for bad input.
TEST(CommandLine, HelpAndVersionExitWithZero) {
    for (const char* flag : {"--help", "--version"}) {
        const auto result = Parse({flag});
        ASSERT_TRUE(std::holds_alternative<app::ParseExit>(result)) << flag;
        EXPECT_EQ(std::get<app::ParseExit>(result).status, 0) << flag;
        EXPECT_FALSE(std::get<app::ParseExit>(result).toStderr) << flag;
    }
}

}  // namespace
