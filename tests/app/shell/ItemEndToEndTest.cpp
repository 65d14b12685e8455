// The boost items in the real game, driven headless through the control protocol: an
// item touched by the player opens its offer, a granted video gives the boost, and the
// bomb clears the enemies around the player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "app/shell/GameLauncher.h"

namespace {

using nlohmann::json;

json Step(int frames) {
    return {{"cmd", "step"}, {"frames", frames}};
}
json State() {
    return {{"cmd", "state"}};
}
json Tap(const char* target) {
    return {{"cmd", "tap"}, {"target", target}};
}
json Item(const char* kind, double x, double y) {
    return {{"cmd", "spawn"}, {"what", "item"}, {"kind", kind}, {"x", x}, {"y", y}};
}
json Enemy(int level, double x, double y) {
    return {{"cmd", "spawn"}, {"what", "enemy"}, {"level", level}, {"x", x}, {"y", y}};
}
json Invoke(const char* op) {
    return {{"cmd", "invoke"}, {"op", op}};
}
constexpr int kAdLoadFrames = 150;     // the first rewarded ad loads in the first seconds of play
constexpr int kRewardedFrames = 320;   // the house video counts down 5 s, then grants
/// Past the prize wheel and the tutorial, with a rewarded ad loaded.
std::vector<json> Opening() {
    return {Invoke("PopupManager.BeginPlay"), Step(5), Tap("HideTut"), Step(kAdLoadFrames)};
}
std::vector<json> WatchVideo(const char* button) {
    return {Tap(button), Step(kRewardedFrames), Tap("AdCloseButton"), Step(5)};
}
std::vector<json> Join(std::initializer_list<std::vector<json>> parts) {
    std::vector<json> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

/// Every reply of one control session of the game binary, in a save folder of its own.
std::vector<json> Session(const std::vector<json>& commands) {
    const app::test::GameFolder folder;
    return app::test::RunSession(folder, "--scene 2 --online --seed 5", commands);
}

TEST(ItemEndToEnd, ABombItemOpensItsOfferAndTheBombClearsTheEnemiesAround) {
    const auto states = app::test::StatesOf(Session(Join({
        Opening(),
        {Item("bomb", 0.0, 0.0), Item("double", 1.5, 2.5), Step(3), State()},  // 0: the offer
        WatchVideo("WatchAdsBomb"),
        {State()},  // 1: granted
        {Enemy(3, 1.0, 1.0), Enemy(5, -1.0, -1.0), Enemy(2, 0.0, 3.9), Step(2),
         Tap("BombBuffActive"), Step(40), State()},  // 2: after it
    })));
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].at("popups"), json::array({7}));
    EXPECT_EQ(states[0].at("timeScale"), 0.0);
    int doubles = 0;
    for (const json& item : states[0].at("items")) {
        EXPECT_NE(item.at("position").dump(), "[0.0,0.0]") << "the touched item went back";
        doubles += item.at("kind") == "double";
    }
    EXPECT_GE(doubles, 1);

    EXPECT_EQ(states[1].at("popups"), json::array());
    EXPECT_EQ(states[1].at("game").at("bomCount"), 1);
    EXPECT_EQ(states[1].at("timeScale"), 1.0);

    EXPECT_EQ(states[2].at("game").at("bomCount"), 0);
    // The bands keep spawning at the edges; of the three placed enemies only the one beyond
    // the blast is left.
    const auto placedAt = [&](int level, double y) {
        int n = 0;
        for (const json& e : states[2].at("enemies"))
            n += e.at("level") == level && std::abs(e.at("position")[1].get<double>() - y) < 0.01;
        return n;
    };
    EXPECT_EQ(placedAt(3, 1.0), 0);
    EXPECT_EQ(placedAt(5, -1.0), 0);
    EXPECT_EQ(placedAt(2, 3.9), 1);
}

TEST(ItemEndToEnd, ATakenDoubleOfferRunsItsTimerBarAndBadSpawnsAreRefused) {
    const auto replies = Session(Join({
        Opening(),
        {Item("double", 0.0, 0.0), Step(4)},
        WatchVideo("WatchAdsDouble"),
        {State(), Step(60), State(), Item("rocket", 0.0, 0.0),
         {{"cmd", "spawn"}, {"what", "item"}, {"kind", "bomb"}},
         Enemy(1, 2.0, 2.0)},  // the enemy spawn still answers
    }));
    const auto states = app::test::StatesOf(replies);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].at("game").at("isDoubleExp").get<bool>());
    EXPECT_TRUE(states[0].at("timers").at("double").at("shown").get<bool>());
    const double before = states[0].at("timers").at("double").at("fill");
    const double after = states[1].at("timers").at("double").at("fill");
    EXPECT_NEAR(before - after, 1.0 / 15.0, 0.01) << "one second of a fifteen-second bar";

    ASSERT_GE(replies.size(), 3u);
    const json& rocket = replies[replies.size() - 3];
    EXPECT_NE(rocket.at("error").get<std::string>().find("kind"), std::string::npos);
    EXPECT_NE(replies[replies.size() - 2].at("error").get<std::string>().find("'x'"),
              std::string::npos);
    EXPECT_TRUE(replies.back().at("ok").get<bool>());
}

}  // namespace
