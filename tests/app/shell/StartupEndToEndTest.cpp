// The real binary's start-up: the loading screen leads to the menu, the reminder list is
// printed from the game calendar, and --offline brings the no-connection panel up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "app/shell/GameLauncher.h"

namespace {

namespace fs = std::filesystem;

// Runs the game binary to its end with a scripted command line and input, then checks what it
// printed and saved. A test goes through States when the output is JSON replies, of which the
// states are kept in order, or straight through Run when it is plain text. GoogleTest builds a new
// fixture object for each test, so folder_ starts fresh and no save carries over from one test to
// the next.
class StartupEndToEnd : public ::testing::Test {
  protected:
    /// Exit status and standard output.
    std::pair<int, std::string> Run(const std::string& args, const std::string& input = {}) {
        const app::test::GameRun run = app::test::RunGame(folder_, args, input);
        return {run.status, run.out};
    }
    /// The state replies of a control session.
    std::vector<nlohmann::json> States(const std::string& args, const std::string& input) {
        const auto [status, out] = Run("--control " + args, input);
        EXPECT_EQ(status, 0);
        std::vector<nlohmann::json> states;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            // A line that is not JSON makes parse throw, which fails the test; replies without a
            // scene, such as those to the step commands, are dropped.
            nlohmann::json j = nlohmann::json::parse(line);
            if (j.contains("scene")) states.push_back(std::move(j));
        }
        return states;
    }
    // Must stay above dir_: members are initialised in declaration order, and dir_ is read from
    // folder_.
    app::test::GameFolder folder_;
    const fs::path dir_ = folder_.path();  // the game's saves are in dir_ / "data"
};

// Two states, after 30 and after 75 frames in all: online, the first still shows scene 0 and the
// second scene 1.
constexpr const char* kStepState =
    "{\"cmd\":\"step\",\"frames\":30}\n{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"step\",\"frames\":45}\n{\"cmd\":\"state\"}\n";

TEST_F(StartupEndToEnd, TheLoadingScreenLeadsToTheMenuAndSchedulesReminders) {
    const auto states = States("--online --now 2026-12-23T10:00:00", kStepState);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].at("scene"), 0);
    EXPECT_EQ(states[0].at("notifications").size(), 76u);
    EXPECT_EQ(states[0].at("notifications")[0].at("fireTime"), "2026-12-24T15:00:00");
    EXPECT_EQ(states[0].at("services").at("noInternet").at("isShow"), false);
    EXPECT_EQ(states[1].at("scene"), 1);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "notifications.json"));
}

TEST_F(StartupEndToEnd, OfflineTheSessionHoldsOnThePanelUntilTheNetworkReturns) {
    // The script runs twice with the network's return in between, so states 0 and 1 are offline
    // and 2 and 3 come after it. State 1 is taken at the same 75 frames that reach the menu
    // online.
    const auto states =
        States("--offline",
               std::string(kStepState) + "{\"cmd\":\"network\",\"reachable\":true}\n" + kStepState);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[1].at("scene"), 0) << "the loading bar waits on the frozen clock";
    EXPECT_EQ(states[1].at("timeScale"), 0.0);
    EXPECT_EQ(states[1].at("services").at("noInternet").at("isShow"), true);
    EXPECT_EQ(states[1].at("services").at("network").at("reachable"), false);
    EXPECT_EQ(states[3].at("scene"), 1);
    EXPECT_EQ(states[3].at("services").at("noInternet").at("isShow"), false);
}

TEST_F(StartupEndToEnd, ListNotificationsPrintsTheMonthAndExits) {
    const auto [status, out] = Run("--list-notifications --now 2026-12-25T12:00:00");
    ASSERT_EQ(status, 0);
    std::istringstream lines(out);
    std::string header, first;
    std::getline(lines, header);
    std::getline(lines, first);
    EXPECT_EQ(header, "80 reminders scheduled") << "a Friday start";
    EXPECT_EQ(first.rfind("Sat 2026-12-26 11:00  [weekend_reminders]  Weekend stomp!", 0), 0u)
        << first;
}

}  // namespace
