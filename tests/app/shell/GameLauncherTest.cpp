// The launcher of the end-to-end tests: a run past its time limit is killed and fails the
// test instead of hanging the suite, in batch and in live sessions alike.
#include "app/shell/GameLauncher.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>

namespace app::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr auto kShortLimit = 300ms;

TEST(GameLauncher, ABatchRunPastItsLimitIsKilledAndFailsTheTest) {
    const GameFolder folder;
    GameRun run;
    EXPECT_NONFATAL_FAILURE(run = RunProgram(folder, "sleep 30", {}, kShortLimit), "killed after");
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.status, -1);
    const GameRun done = RunProgram(folder, "sh -c 'cat; exit 3'", "line\n");
    EXPECT_FALSE(done.timedOut);
    EXPECT_EQ(done.status, 3);
    EXPECT_EQ(done.out, "line\n");
}

TEST(GameLauncher, ALiveSessionAnswersLineByLineAndFailsWhenNoReplyComesInTime) {
    LiveGame echo("cat", 30s);
    EXPECT_EQ(echo.Send({{"cmd", "state"}}), json({{"cmd", "state"}}));
    LiveGame silent("sleep 30", kShortLimit);
    json reply;
    EXPECT_NONFATAL_FAILURE(reply = silent.Send({{"cmd", "state"}}), "no reply in time");
    EXPECT_TRUE(reply.is_null());
}

}  // namespace
}  // namespace app::test
