// The ad service in the real game binary, driven through the QA control protocol: the
// app's pause and resume bring an app-open card whose close button QA can tap, time away
// counts in fractions of a second, the ad boxes leave every popup control free and take
// clicks, a video asked for in a frozen game still loads, and the "ads" and "app"
// commands reject bad requests.
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/GameLauncher.h"
#include "engine/render/PngFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kFramesPerSecond = 60;

class AdsEndToEnd : public ::testing::Test {
  protected:
    /// `options`: more command-line options, e.g. "--scene 2". The sessions of one test
    /// share its save folder.
    std::vector<json> Session(const std::vector<json>& commands,
                              const std::string& options = "") const {
        return app::test::RunSession(folder_, "--seed 2 " + options, commands);
    }
    static std::vector<json> States(const std::vector<json>& replies) {
        std::vector<json> states;
        for (const auto& r : replies)
            if (r.contains("scene")) states.push_back(r);
        return states;
    }
    static json Step(int frames) { return {{"cmd", "step"}, {"frames", frames}}; }
    static json App(const char* event) { return {{"cmd", "app"}, {"event", event}}; }
    static json Tap(const char* target) { return {{"cmd", "tap"}, {"target", target}}; }
    static json State() { return {{"cmd", "state"}}; }
    /// A run past the wheel and the tutorial, its player parked above the enemies' lanes.
    static std::vector<json> RunStarted() {
        return {Step(30), {{"cmd", "invoke"}, {"op", "PopupManager.BeginPlay"}},
                Step(30), Tap("HideTut"),
                Step(2),  Parked()};
    }
    static json Parked() {
        return {{"cmd", "set"},
                {"target", "player"},
                {"fields", {{"health", 3}, {"x", 0}, {"y", 3.4}}}};
    }
    static const json* Ui(const json& state, const std::string& name) {
        for (const json& e : state.at("ui"))
            if (e.at("name") == name) return &e;
        return nullptr;
    }
    static std::string FullScreen(const json& state) {
        const json& f = state.at("services").at("ads").at("onScreen").at("fullScreen");
        return f.is_null() ? "" : f.get<std::string>();
    }

    app::test::GameFolder folder_;
    const fs::path dir_ = folder_.path();  // the log of the last session is in err.txt
};

TEST_F(AdsEndToEnd, ALongPauseBringsAnAppOpenCardThatQaCanClose) {
    const json state = {{"cmd", "state"}};
    const auto states = States(Session({Step(2 * kFramesPerSecond),
                                        App("pause"),
                                        Step(5 * kFramesPerSecond),
                                        App("resume"),
                                        Step(10),
                                        state,
                                        App("pause"),
                                        Step(20 * kFramesPerSecond),
                                        App("resume"),
                                        Step(10),
                                        state,
                                        Step(2 * kFramesPerSecond),
                                        {{"cmd", "tap"}, {"target", "AdCloseButton"}},
                                        Step(5),
                                        state,
                                        {{"cmd", "quit"}}}));
    ASSERT_EQ(states.size(), 3u);
    const json& shortPause = states[0].at("services").at("ads");
    EXPECT_EQ(shortPause.at("CountOpenGame"), 1);
    EXPECT_TRUE(shortPause.at("ready").at("appOpen"));
    EXPECT_TRUE(shortPause.at("onScreen").at("fullScreen").is_null()) << "5 s is too short";
    EXPECT_EQ(states[1].at("services").at("ads").at("onScreen").at("fullScreen"), "APPOPEN");
    EXPECT_TRUE(states[2].at("services").at("ads").at("onScreen").at("fullScreen").is_null());
    bool impression = false;
    for (const auto& s : states)
        for (const auto& e : s.at("analytics"))
            impression = impression || (e.value("event", "") == "ad_impression" &&
                                        e.at("params").dump().find("\"APPOPEN\"") != std::string::npos);
    EXPECT_TRUE(impression);

    // The deployment's keys never reach the log.
    std::ifstream data(fs::path(CHOMP_SOURCE_DATA_DIR) / "game.json");
    const json ads = json::parse(data).at("services").at("ads");
    std::ifstream errFile(dir_ / "err.txt");
    const std::string log((std::istreambuf_iterator<char>(errFile)),
                          std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("ad_impression"), std::string::npos);
    for (const char* key : {"sdkKey", "bannerAdUnitId", "interstitialAdUnitId", "rewardedAdUnitId",
                            "mrecAdUnitId", "appOpenAdUnitId"})
        EXPECT_EQ(log.find(ads.at(key).get<std::string>()), std::string::npos) << key;
}

// The threshold is 15 s away: 14.7 s is not yet 15, even when the two instants fall in
// different whole seconds (2.6 s and 17.3 s after the start).
TEST_F(AdsEndToEnd, TimeAwayCountsInFractionsOfASecond) {
    const auto states = States(Session({Step(156),
                                        App("pause"),
                                        Step(882),
                                        App("resume"),
                                        Step(10),
                                        State(),
                                        App("pause"),
                                        Step(900),
                                        App("resume"),
                                        Step(10),
                                        State(),
                                        {{"cmd", "quit"}}}));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(FullScreen(states[0]), "") << "14.7 s away";
    EXPECT_EQ(FullScreen(states[1]), "APPOPEN") << "15 s away";
}

// The medium rectangle comes with the pause card and the dead popup; it covers none of
// their controls, nor those of the settings panel opened from the pause card. The screen
// is 1080 x 1920 reference pixels whatever the window's shape (the window letterboxes).
TEST_F(AdsEndToEnd, NoPopupControlLiesUnderTheMediumRectangle) {
    std::vector<json> pause = RunStarted();
    for (int i = 0; i < 22; ++i) {  // idle past the 10 s countdown, out of the enemies' way
        pause.push_back(Parked());
        pause.push_back(Step(30));
    }
    for (const json& c : {State(), Tap("PauseSettingsButton"), Step(60), State(), Tap("HomeButton"),
                          Step(120), State(), json{{"cmd", "quit"}}})
        pause.push_back(c);
    std::vector<json> dead = RunStarted();
    for (const json& c :
         {json{{"cmd", "set"},
               {"target", "player"},
               {"fields", {{"health", 1}, {"x", 0}, {"y", 0}}}},
          json{{"cmd", "spawn"}, {"what", "enemy"}, {"level", 12}, {"x", 0}, {"y", 0}}, Step(60),
          State(), json{{"cmd", "quit"}}})
        dead.push_back(c);

    const auto paused = States(Session(pause, "--scene 2"));
    const auto died = States(Session(dead, "--scene 2"));
    ASSERT_EQ(paused.size(), 3u);
    ASSERT_EQ(died.size(), 1u);
    const struct {
        const json& state;
        std::vector<std::string> controls;
    } popups[] = {
        {paused[0], {"Resume", "PauseSettingsButton"}},
        {paused[1], {"SoundButton", "MusicButton", "HapticButton", "CloseSettings", "HomeButton"}},
        {died[0], {"ReviveAdsButton", "ReplayButton"}},
    };
    for (const auto& popup : popups) {
        const json* mrec = Ui(popup.state, "AdMRec");
        ASSERT_NE(mrec, nullptr) << popup.controls[0] << ": the ad shows with its popup";
        const json& ad = mrec->at("rect");
        for (const std::string& name : popup.controls) {
            const json* control = Ui(popup.state, name);
            ASSERT_NE(control, nullptr) << name;
            const json& r = control->at("rect");
            const bool apart = r[0].get<double>() + r[2].get<double>() <= ad[0].get<double>() ||
                               ad[0].get<double>() + ad[2].get<double>() <= r[0].get<double>() ||
                               r[1].get<double>() + r[3].get<double>() <= ad[1].get<double>() ||
                               ad[1].get<double>() + ad[3].get<double>() <= r[1].get<double>();
            EXPECT_TRUE(apart) << name << " at " << r.dump() << " under the ad at " << ad.dump();
        }
    }
    EXPECT_EQ(paused[2].at("scene"), 1) << "the settings panel's Menu button can be pressed";
}

// A press on the banner's or the medium rectangle's call to action is the ad's click: the
// network reports it and the advertised page opens through the system (the "urls"
// journal). Revenue travels as a number.
TEST_F(AdsEndToEnd, TheAdBoxesTakeClicksAndOpenTheAdvertisedPage) {
    const auto states = States(Session({Step(150),
                                        State(),
                                        Tap("AdBannerButton"),
                                        Step(5),
                                        {{"cmd", "invoke"}, {"op", "AdsManager.ShowMRec"}},
                                        Step(10),
                                        Tap("AdMRecButton"),
                                        Step(5),
                                        State(),
                                        {{"cmd", "quit"}}},
                                       "--scene 1"));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].at("services").at("ads").at("onScreen").at("banner"));
    std::ifstream data(fs::path(CHOMP_SOURCE_DATA_DIR) / "game.json");
    const std::string page = json::parse(data).at("localAds").at("clickUrl");
    EXPECT_EQ(states[1].at("urls"), json::array({page, page}));
    std::vector<std::string> clicks;
    for (const json& line : states[1].at("log"))
        if (line.at("text").get<std::string>().find("clicked") != std::string::npos)
            clicks.push_back(line.at("text"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"House ads: BANNER ad clicked",
                                                "House ads: MREC ad clicked"}));
    int impressions = 0;
    for (const json& s : states)
        for (const json& e : s.at("analytics"))
            if (e.value("event", "") == "ad_impression") {
                ++impressions;
                for (const json& p : e.at("params"))
                    if (p[0] == "value") {
                        EXPECT_TRUE(p[1].is_number()) << p.dump();
                    }
            }
    EXPECT_EQ(impressions, 2) << "the banner and the medium rectangle";
}

// Right after one video a second offer freezes the game: "watch" first says the video is
// not ready, and a moment later it plays.
TEST_F(AdsEndToEnd, AWatchButtonAlwaysDoesSomething) {
    auto item = [](const char* kind) {
        return json{{"cmd", "spawn"}, {"what", "item"}, {"kind", kind}, {"x", 0}, {"y", 3.4}};
    };
    std::vector<json> commands = RunStarted();
    for (const json& c : {Step(60),
                          Parked(),
                          item("bomb"),
                          Step(10),
                          Tap("WatchAdsBomb"),
                          Step(static_cast<int>(5.4 * kFramesPerSecond)),
                          Tap("AdCloseButton"),
                          Step(2),
                          Parked(),
                          item("double"),
                          Step(10),
                          State(),
                          Tap("WatchAdsDouble"),
                          Step(5),
                          State(),
                          Step(3 * kFramesPerSecond),
                          Tap("WatchAdsDouble"),
                          Step(10),
                          State(),
                          json{{"cmd", "quit"}}})
        commands.push_back(c);
    const auto states = States(Session(commands, "--scene 2"));
    ASSERT_EQ(states.size(), 3u);
    ASSERT_EQ(states[0].at("timeScale"), 0.0) << "the second offer froze the game";
    ASSERT_NE(Ui(states[0], "WatchAdsDouble"), nullptr);
    bool told = false;
    for (const json& line : states[1].at("log"))
        told = told || line.at("text") == "Toast: Video not ready yet";
    EXPECT_TRUE(told) << "the first press, before the next video has loaded";
    EXPECT_EQ(FullScreen(states[2]), "REWARDED") << "the video loaded while the game was frozen";
}

// Dying right after a video: the dead popup's medium rectangle is up and no video is ready
// yet. The toast that says so shows on top of the ad, not under it.
TEST_F(AdsEndToEnd, TheNotReadyToastShowsOverTheMediumRectangle) {
    const fs::path shot = dir_ / "revive.png";
    std::vector<json> commands = RunStarted();
    for (const json& c :
         {Step(60), Parked(),
          json{{"cmd", "spawn"}, {"what", "item"}, {"kind", "bomb"}, {"x", 0}, {"y", 3.4}},
          Step(10), Tap("WatchAdsBomb"), Step(static_cast<int>(5.4 * kFramesPerSecond)),
          Tap("AdCloseButton"), Step(2),
          json{{"cmd", "set"},
               {"target", "player"},
               {"fields", {{"health", 1}, {"x", 0}, {"y", 0}}}},
          json{{"cmd", "spawn"}, {"what", "enemy"}, {"level", 12}, {"x", 0}, {"y", 0}}, Step(20),
          Tap("ReviveAdsButton"), Step(5), State(),
          json{{"cmd", "screenshot"}, {"path", shot.string()}}, json{{"cmd", "quit"}}})
        commands.push_back(c);
    const auto states = States(Session(commands, "--scene 2"));
    ASSERT_EQ(states.size(), 1u);
    const json* mrec = Ui(states[0], "AdMRec");
    const json* toast = Ui(states[0], "Toast");
    ASSERT_NE(mrec, nullptr);
    ASSERT_NE(toast, nullptr) << "the press on Revive found no video";
    // A point of the toast's dark pill that lies over the ad.
    const json& r = toast->at("rect");
    const int x = mrec->at("rect")[0].get<int>() + 40;
    const int y = static_cast<int>(r[1].get<double>() + r[3].get<double>() * 0.5);
    std::string problem;
    const engine::SurfacePtr png = engine::LoadPng(shot, &problem);
    ASSERT_NE(png, nullptr) << problem;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgb(
        SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    ASSERT_NE(rgb, nullptr);
    const auto* row = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch;
    Uint8 red = 0, green = 0, blue = 0;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], rgb->format, &red, &green, &blue);
    EXPECT_LT(red + green + blue, 200)
        << "the ad's bright picture shows through at " << x << "," << y;
}

TEST_F(AdsEndToEnd, BadAdsAndAppCommandsAreNamed) {
    const auto replies = Session({Step(2),
                                  {{"cmd", "ads"}, {"fill", 2}},
                                  {{"cmd", "ads"}, {"loadFail", "yes"}},
                                  {{"cmd", "ads"}},
                                  App("sleep"),
                                  {{"cmd", "ads"}, {"fill", 0.5}, {"displayFail", true}}});
    ASSERT_EQ(replies.size(), 6u);
    EXPECT_NE(replies[1].at("error").get<std::string>().find("fill"), std::string::npos);
    EXPECT_NE(replies[2].at("error").get<std::string>().find("loadFail"), std::string::npos);
    EXPECT_TRUE(replies[3].contains("error"));
    EXPECT_NE(replies[4].at("error").get<std::string>().find("event"), std::string::npos);
    EXPECT_EQ(replies[5].at("ok"), true);
}

}  // namespace
