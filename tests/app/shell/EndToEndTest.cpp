// Runs the real game binary headless, as QA and CI do.
#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/shell/GameLauncher.h"
#include "engine/render/PngFile.h"

namespace {

namespace fs = std::filesystem;

using Outcome = app::test::GameRun;

// GoogleTest builds a new fixture for each test, so each gets its own folder and no save carries
// over. The helpers run the game to its end: the whole input is fixed beforehand and the replies
// are read afterwards.
class EndToEnd : public ::testing::Test {
  protected:
    Outcome Launch(const std::string& args, const std::string& input = {}) const {
        // Straight into the arena unless asked otherwise, with a network, whatever the
        // machine has.
        const std::string scene = args.find("--scene") == std::string::npos ? " --scene 2" : "";
        // The caller's arguments come last: Launch("--frames 5") runs with "--online --scene 2
        // --frames 5", after the --headless and --data-dir that RunGame adds.
        return app::test::RunGame(folder_, "--online" + scene + " " + args, input);
    }
    // A file that cannot be opened reads as an empty string, so the comparison in the test fails
    // instead of this helper.
    static std::string Slurp(const fs::path& p) {
        std::ifstream f(p);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static std::vector<nlohmann::json> Lines(const std::string& out) {
        std::vector<nlohmann::json> lines;
        std::istringstream s(out);
        // The protocol is one JSON value per line. parse throws on anything else, so stray text on
        // standard output fails the test too.
        for (std::string line; std::getline(s, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    /// Runs a control session of JSON commands; returns every reply.
    std::vector<nlohmann::json> Session(const std::vector<nlohmann::json>& commands) const {
        std::string input;
        for (const auto& c : commands) input += c.dump() + "\n";
        // The fixed seed keeps sessions repeatable. No quit command is added: the end of the input
        // ends the run.
        const Outcome r = Launch("--control --seed 5", input);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(r.status, 0) << r.err;
        return Lines(r.out);
    }
    // A reply is taken for a state when it has a "scene" key. The search runs from the end and
    // skips replies to other commands; without any state the result is a JSON null, on which at()
    // throws.
    static nlohmann::json LastState(const std::vector<nlohmann::json>& replies) {
        for (auto it = replies.rbegin(); it != replies.rend(); ++it)
            if (it->contains("scene")) return *it;
        return {};
    }
    app::test::GameFolder folder_;
    // Has to stay below folder_: members are initialised in the order of declaration, and this one
    // reads the folder's path.
    const fs::path dir_ = folder_.path();  // the game's saves are in dir_ / "data"
};

// The game has ended by the time Launch returns, so the picture is complete when it is loaded.
TEST_F(EndToEnd, ScreenshotIsAPortraitPicture) {
    const fs::path png = dir_ / "out.png";
    const Outcome r = Launch("--frames 120 --seed 3 --screenshot " + png.string());
    ASSERT_EQ(r.status, 0) << r.err;
    std::string problem;
    const engine::SurfacePtr s = engine::LoadPng(png.string(), &problem);
    ASSERT_NE(s, nullptr) << problem;
    EXPECT_EQ(s->w, 1080);
    EXPECT_EQ(s->h, 1920);
}

// The same kind of refusals as in the parser's own tests, seen from outside the process: the exit
// status and the text on standard error.
TEST_F(EndToEnd, BadOptionsExitWithTwoNamingTheOption) {
    const std::pair<const char*, const char*> cases[] = {
        {"--frames many", "frames"},
        {"--seed -1", "--seed"},
        {"--seed 12345678901234567890123", "--seed"},
        {"--now 9999-12-31T20:00:00", "--now"},
        {"--remote-config http://127.0.0.1:99999999999/x", "99999999999"},
    };
    for (const auto& [args, mentions] : cases) {
        SCOPED_TRACE(args);
        // The valid "--frames 1" in front keeps the run short should a bad option be accepted. The
        // first case thus gives --frames twice, and the second value must still be refused.
        const Outcome bad = Launch(std::string("--frames 1 ") + args);
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.err.find(mentions), std::string::npos) << bad.err;
    }
}

TEST_F(EndToEnd, BadDataExitsWithTwoAndOneLineNamingTheFileAndTheField) {
    // The shipped data is edited as text, so that a case breaks a single field while the rest
    // stays as the game expects it.
    std::ifstream shipped(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    const std::string good((std::istreambuf_iterator<char>(shipped)), {});
    // Replaces the first match only. A text that is not found fails the test, since the case would
    // otherwise run on unchanged data and prove nothing.
    const auto edited = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string content;  // empty: a folder
        const char* field;
    };
    // The overflow edit yields "cameraSize": 1e400, "was": followed by the old number. The old
    // value moves to an extra key, so the text is still well-formed JSON and only the number is at
    // fault: a double ends near 1.8e308.
    const Case cases[] = {
        {"broken.json", R"({"app":{"packageId":""}})", "app.packageId"},
        {"overflow.json", edited("\"cameraSize\": ", "\"cameraSize\": 1e400, \"was\": "),
         "arena.cameraSize"},
        {"port.json", edited("\"url\": \"\"", "\"url\": \"http://127.0.0.1:99999999999/x\""),
         "services.remoteConfig.url"},
        {"folder", "", "not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / c.name;
        // The last case puts a directory where a file is expected.
        if (c.content.empty()) fs::create_directories(file);
        else std::ofstream(file) << c.content;
        const Outcome data = Launch("--frames 1 --game-data " + file.string());
        EXPECT_EQ(data.status, 2);
        EXPECT_NE(data.err.find(file.string()), std::string::npos) << data.err;
        EXPECT_NE(data.err.find(c.field), std::string::npos) << data.err;
        // Exactly one line break means one line of message, without usage text or follow-up
        // errors.
        EXPECT_EQ(std::count(data.err.begin(), data.err.end(), '\n'), 1) << data.err;
    }
}

TEST_F(EndToEnd, AWindowWithoutADisplayNamesItAndExitsWithTwo) {
    // Goes through RunProgram because RunGame would add --headless. The two variables are removed
    // so that SDL cannot pick another video driver and has to try the display named here. env
    // replaces itself by the game, so the process id waited for is still the game's.
    const Outcome r = app::test::RunProgram(
        folder_, "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:9731 " +
                     std::string(CHOMP_BINARY) + " --frames 600 --data-dir " +
                     folder_.data().string());
    EXPECT_EQ(r.status, 2);
    const std::string& err = r.err;
    EXPECT_NE(err.find("DISPLAY=':9731'"), std::string::npos) << err;
    // The message also has to name the option that works without a display.
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

// The eight input lines get eight replies in the same order, so lines[i] answers the command at
// index i. Bad commands are answered with an error that names the culprit, and the run continues.
TEST_F(EndToEnd, ControlProtocolAnswersAndSurvivesGarbage) {
    const std::string input =
        "this is not json\n"
        R"({"cmd":"step","frames":5})"
        "\n"
        R"({"cmd":"warp"})"
        "\n"
        R"({"cmd":"step"})"
        "\n"
        R"({"cmd":"tap","target":"NoSuchThing"})"
        "\n"
        R"({"cmd":"invoke","op":"Nobody.Nothing"})"
        "\n"
        R"({"cmd":"state"})"
        "\n"
        R"({"cmd":"quit"})"
        "\n";
    const Outcome r = Launch("--control --seed 1", input);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 8u) << r.out;
    EXPECT_TRUE(lines[0].contains("error"));
    EXPECT_EQ(lines[1].at("frame"), 5);
    EXPECT_NE(lines[2].at("error").get<std::string>().find("warp"), std::string::npos);
    // A step without its frame count is an error that names the absent field, not a step of some
    // default length.
    EXPECT_NE(lines[3].at("error").get<std::string>().find("frames"), std::string::npos);
    EXPECT_NE(lines[4].at("error").get<std::string>().find("NoSuchThing"), std::string::npos);
    EXPECT_NE(lines[5].at("error").get<std::string>().find("Nobody.Nothing"), std::string::npos);
    const auto& state = lines[6];
    EXPECT_EQ(state.at("scene"), 2);
    // Still 5: the four refused commands since the step moved no frame.
    EXPECT_EQ(state.at("frame"), 5);
    // Each frame advances the clock by a sixtieth of a second, so 5 frames make about 0.0833 s.
    EXPECT_NEAR(state.at("time").get<double>(), 5.0 / 60.0, 1e-6);
    EXPECT_TRUE(state.at("ui").is_array());
    EXPECT_FALSE(state.at("objects").empty());
    EXPECT_EQ(lines[7].at("ok"), true);
}

TEST_F(EndToEnd, ControlLinesThatBreakTheReaderGetAnErrorAndTheRunGoesOn) {
    // Four lines that are hard on a JSON reader, then a good one. 1e400 does not fit a double; the
    // bytes ff and fe never occur in UTF-8; c3 opens a two-byte character that the closing quote
    // cuts short; and 100,000 open brackets would exhaust the stack of a reader that recurses
    // without a limit.
    const std::string input = R"({"cmd":"step","frames":1e400})"
                              "\n"
                              "{\"cmd\":\"\xff\xfe\"}\n"
                              "{\"cmd\":\"st\xc3\"}\n" +
                              std::string(100'000, '[') +
                              "\n"
                              R"({"cmd":"step","frames":3})"
                              "\n";
    const Outcome r = Launch("--control --seed 1", input);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 5u) << r.out;
    // The number is the problem here, so the error has to name its field; for the next three lines
    // an error of any wording will do.
    EXPECT_NE(lines[0].at("error").get<std::string>().find("frames"), std::string::npos);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(lines[i].contains("error")) << lines[i];
    // The frame count is exactly that of the last step, so the bad lines before it advanced
    // nothing.
    EXPECT_EQ(lines[4].at("frame"), 3);
}

TEST_F(EndToEnd, CorruptSaveFilesAreMovedAsideAndTheGameStarts) {
    // The brackets are balanced, so this is correct JSON whose only trouble is 70,000 levels of
    // nesting.
    const std::string deep = "{\"k\": " + std::string(70'000, '[') + std::string(70'000, ']') + "}";
    const std::pair<const char*, std::string> files[] = {
        {"prefs.json", deep},
        {"save.json", deep},
        {"attribution.json", R"({"deviceId": "d-1", "installTime": 5})"},
        {"analytics.sqlite", "not a database at all, only text"},
    };
    // The folder is filled before the launch, because the files have to be there when the game
    // starts.
    fs::create_directories(dir_ / "data");
    for (const auto& [name, content] : files) std::ofstream(dir_ / "data" / name) << content;
    const Outcome r = Launch("--frames 5");
    EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        // The moved file must equal the original byte for byte, so nothing a player had is lost,
        // and the log has to say where it went.
        EXPECT_EQ(Slurp(dir_ / "data" / (std::string(name) + ".corrupt")), content);
        EXPECT_NE(r.err.find(std::string(name) + ".corrupt"), std::string::npos);
    }
    // An SQLite database starts with these 15 characters and a zero byte; taking 15 leaves the
    // zero out of the comparison.
    EXPECT_EQ(Slurp(dir_ / "data" / "analytics.sqlite").substr(0, 15), "SQLite format 3")
        << "a new database";
}

// One step and no quit: the closed input alone has to end the run with status 0, and it adds no
// reply of its own.
TEST_F(EndToEnd, InputEndingQuitsAHeadlessControlRun) {
    const Outcome r = Launch("--control", R"({"cmd":"step","frames":2})"
                                          "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).size(), 1u);
}

using nlohmann::json;

// Launch is called directly because Session would start in the arena. The five replies match the
// five commands, so the states are at index 1 and 4.
TEST_F(EndToEnd, TheAppOpensOnTheMenuAndItsStartButtonBeginsARun) {
    const std::string input = R"({"cmd":"step","frames":10})"
                              "\n"
                              R"({"cmd":"state"})"
                              "\n"
                              R"({"cmd":"tap","target":"StartButton"})"
                              "\n"
                              R"({"cmd":"step","frames":2})"
                              "\n"
                              R"({"cmd":"state"})"
                              "\n";
    const Outcome r = Launch("--control --seed 2 --scene 1", input);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 5u) << r.out;
    const json& menu = lines[1];
    EXPECT_EQ(menu.at("scene"), 1);
    EXPECT_TRUE(menu.at("music").is_number()) << "the playlist plays on the menu";
    // Comparing the whole object also catches a setting that was added or dropped, not just a
    // changed value.
    EXPECT_EQ(menu.at("settings"),
              (json{{"soundMuted", false}, {"musicMuted", false}, {"hapticsEnabled", true}}));
    EXPECT_EQ(lines[4].at("scene"), 2);
}

// nlohmann::json turns a braced list of pairs that begin with a string into an object, here
// {"cmd":"step","frames":n}.
json Step(int frames) {
    return {{"cmd", "step"}, {"frames", frames}};
}
json Cmd(const char* name) {
    return {{"cmd", name}};
}

/// The start of every run here: play begun without the prize wheel, the tutorial closed,
/// then a level-0 meal under the player.
std::vector<json> OpeningWithMeal(int expBefore) {
    // The order matters. The player's exp is set before the meal exists, so that the meal adds to
    // it; the enemy is placed at (1, 0) and only then is the player moved onto it. The 30 frames
    // at the end leave time for the bite.
    return {Step(5),
            {{"cmd", "invoke"}, {"op", "PopupManager.BeginPlay"}},
            Step(1),
            {{"cmd", "tap"}, {"target", "HideTut"}},
            Step(5),
            {{"cmd", "set"}, {"target", "player"}, {"fields", {{"playerExp", expBefore}}}},
            {{"cmd", "spawn"}, {"what", "enemy"}, {"level", 0}, {"x", 1.0}, {"y", 0.0}},
            {{"cmd", "set"}, {"target", "player"}, {"fields", {{"x", 1.0}}}},
            Step(30)};
}

TEST_F(EndToEnd, EatingAddsExpAndAFullBarBringsTheBreakthrough) {
    // The expected numbers come from the same data file the game ships with, so a change of
    // balance does not break the test.
    std::ifstream file(CHOMP_SOURCE_DATA_DIR "/game.json");
    const json data = json::parse(file);
    const int mealExp = data.at("enemyKinds").at(0).at("Exp");
    const int levelZeroNeeds = data.at("requiredExp").at(0);
    auto commands = OpeningWithMeal(0);
    commands.push_back(Cmd("state"));
    const json state = LastState(Session(commands));
    // Starting from 0, the exp equals one meal exactly: it was eaten, and counted once.
    EXPECT_EQ(state.at("player").at("playerExp"), mealExp);
    EXPECT_EQ(state.at("player").at("playerExpTotal"), mealExp);
    // The spawner's enemies come in from beyond the view's edges; none is where the meal was.
    for (const json& e : state.at("enemies"))
        EXPECT_GT(std::abs(e.at("position")[0].get<double>() - 1.0), 1.0)
            << "the eaten enemy is gone";

    // The start value plus one meal gives exactly the required amount, so this also checks that
    // reaching the limit is enough and it need not be exceeded.
    auto levelUp = OpeningWithMeal(levelZeroNeeds - mealExp);  // one meal short
    levelUp.push_back(Cmd("state"));
    levelUp.push_back({{"cmd", "tap"}, {"target", "BreakthroughCloseButton"}});
    levelUp.push_back(Step(3));
    levelUp.push_back(Cmd("state"));
    const auto replies = Session(levelUp);
    // The first state is taken before the popup is closed, the last one after it; `during` stays
    // null until the first is found.
    json during;
    for (const auto& r : replies)
        if (r.contains("scene") && during.is_null()) during = r;
    EXPECT_EQ(during.at("player").at("playerLevel"), 1);
    EXPECT_EQ(during.at("popups"), json::array({1}));
    // The open popup stops game time, yet the tap on its button is still handled; closing it sets
    // the scale back to 1.
    EXPECT_EQ(during.at("timeScale"), 0.0);
    const json after = LastState(replies);
    EXPECT_EQ(after.at("popups"), json::array());
    EXPECT_EQ(after.at("timeScale"), 1.0);
    EXPECT_EQ(after.at("stage").at("currentStage"), 1);
    ASSERT_FALSE(after.at("ads").empty());
    // Closing the popup with this button is itself an occasion for an ad, and it must be the
    // latest entry.
    EXPECT_EQ(after.at("ads").back().at("placement"), "Skip_Breakthrough");
}

// Index 0 is the reply to the opening step, so the four refusals start at 1. Session also expects
// status 0: a refused command does not spoil the run's exit status.
TEST_F(EndToEnd, GameCommandsRejectBadRequests) {
    const auto replies =
        Session({Step(2),
                 {{"cmd", "spawn"}, {"what", "enemy"}, {"level", 40}, {"x", 0}, {"y", 0}},
                 {{"cmd", "set"}, {"target", "player"}, {"fields", {{"wings", 2}}}},
                 {{"cmd", "set"}, {"target", "Moon"}, {"fields", json::object()}},
                 {{"cmd", "ads"}, {"rewarded", "maybe"}}});
    ASSERT_EQ(replies.size(), 5u);
    EXPECT_NE(replies[1].at("error").get<std::string>().find("level"), std::string::npos);
    EXPECT_NE(replies[2].at("error").get<std::string>().find("wings"), std::string::npos);
    EXPECT_NE(replies[3].at("error").get<std::string>().find("Moon"), std::string::npos);
    EXPECT_NE(replies[4].at("error").get<std::string>().find("rewarded"), std::string::npos);
}

// The keyboard alone takes a player from the menu into play and through a pause, the
// same way a pad would; each step is checked in the state that follows it.
TEST_F(EndToEnd, TheKeyboardAlonePlaysFromTheMenuThroughAPause) {
    using nlohmann::json;
    // "press" is the default for single strokes; "down" and "up" are sent apart to hold a key over
    // the frames stepped between them.
    auto key = [](const char* name, const char* action = "press") {
        return json{{"cmd", "key"}, {"key", name}, {"action", action}};
    };
    auto step = [](int frames) { return json{{"cmd", "step"}, {"frames", frames}}; };
    const json state = {{"cmd", "state"}};
    std::string input;
    // A state closes each stage and the last row has two, which makes the seven checked below. The
    // wheel gets 420 frames, or 7 seconds at 60 frames per second.
    for (const json& c :
         {step(30), key("Return"), step(60), state,                  // menu: start
          key("Space"), step(420), state,                            // the wheel spins
          key("Escape"), step(60), key("Space"), step(30), state,    // no reward, tutorial
          key("W", "down"), key("A", "down"), step(30), state,       // steer up-left
          key("W", "up"), key("A", "up"), key("Escape"), step(5), state,  // pause
          key("Down"), step(2), state, key("Escape"), step(5), state}) // focus, resume
        input += c.dump() + "\n";
    const Outcome r = Launch("--control --seed 5 --scene 1", input);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<json> states;
    for (const json& line : Lines(r.out))
        if (line.contains("scene")) states.push_back(line);
    ASSERT_EQ(states.size(), 7u);
    EXPECT_EQ(states[0].at("scene"), 2);
    EXPECT_EQ(states[0].at("popups"), json::array({3}));
    EXPECT_EQ(states[1].at("popups"), json::array({6}));  // the reward
    EXPECT_EQ(states[2].at("popups"), json::array());
    const json at = states[3].at("player").at("position");
    // Up-left means a falling x and a rising y.
    EXPECT_LT(at[0].get<float>(), 0.f);
    EXPECT_GT(at[1].get<float>(), 0.f);
    // Equal distances on both axes show that two held keys steer evenly, with neither overriding
    // the other.
    EXPECT_NEAR(at[0].get<float>(), -at[1].get<float>(), 1e-3f);  // a true diagonal
    EXPECT_EQ(states[4].at("popups"), json::array({2}));  // paused
    // One press of Down is enough to put the focus on a button and make the highlight visible.
    EXPECT_EQ(states[5].at("input").at("focused"), "Resume");
    EXPECT_TRUE(states[5].at("input").at("highlight").get<bool>());
    // Leaving the pause does not return straight to play, so the list is not yet empty here.
    EXPECT_EQ(states[6].at("popups"), json::array({10}));  // the resume countdown
}

}  // namespace
