// Runs the real game binary headless, as QA and CI do.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Launches within one test share one data folder, so a second run starts with whatever the first
// one saved. Between tests nothing carries over, as the folder is removed before and after each.
class EndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("chomp-e2e-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));  // other checkouts run the same tests
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the binary through the shell and blocks until it ends. Input is a file, so the whole
    // command sequence is fixed beforehand and a test cannot react to a reply midway.
    Outcome Launch(const std::string& args, const std::string& input = {}) const {
        const fs::path in = dir_ / "stdin.txt";
        // The temporary stream closes at the semicolon, so the input is written out before the
        // shell opens it.
        std::ofstream(in) << input;
        // Straight into the arena unless asked otherwise, with a network, whatever the
        // machine has.
        const std::string scene = args.find("--scene") == std::string::npos ? " --scene 2" : "";
        const std::string cmd = std::string(CHOMP_BINARY) + " --headless --online" + scene +
                                " --data-dir " + (dir_ / "data").string() + " " + args + " < " +
                                in.string() + " > " + (dir_ / "out.txt").string() + " 2> " +
                                (dir_ / "err.txt").string();
        Outcome r;
        const int raw = std::system(cmd.c_str());
        // std::system returns a wait status, which has to be unpacked before it can be compared
        // with an exit code such as 2.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(dir_ / "out.txt");
        r.err = Slurp(dir_ / "err.txt");
        return r;
    }
    static std::string Slurp(const fs::path& p) {
        std::ifstream f(p);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Expects one JSON value per line. parse throws on anything else, a blank line included, so
    // stray text on standard output fails the calling test.
    static std::vector<nlohmann::json> Lines(const std::string& out) {
        std::vector<nlohmann::json> lines;
        std::istringstream s(out);
        for (std::string line; std::getline(s, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    /// Runs a control session of JSON commands; returns every reply.
    std::vector<nlohmann::json> Session(const std::vector<nlohmann::json>& commands) const {
        std::string input;
        for (const auto& c : commands) input += c.dump() + "\n";
        // No quit is added: the run ends when its input does. The seed is the same for every
        // session.
        const Outcome r = Launch("--control --seed 5", input);
        EXPECT_EQ(r.status, 0) << r.err;
        return Lines(r.out);
    }
    // Searches from the end for a reply with a "scene" key, which marks a state. With none it
    // returns null, on which a caller's at() throws and so fails the test.
    static nlohmann::json LastState(const std::vector<nlohmann::json>& replies) {
        for (auto it = replies.rbegin(); it != replies.rend(); ++it)
            if (it->contains("scene")) return *it;
        return {};
    }
    fs::path dir_;
};

TEST_F(EndToEnd, ScreenshotIsAPortraitPicture) {
    const fs::path png = dir_ / "out.png";
    const Outcome r = Launch("--frames 120 --seed 3 --screenshot " + png.string());
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* s = IMG_Load(png.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 1080);
    EXPECT_EQ(s->h, 1920);
    SDL_FreeSurface(s);
}

TEST_F(EndToEnd, BadOptionAndBadDataExitWithTwo) {
    const Outcome bad = Launch("--frames many");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("frames"), std::string::npos) << bad.err;

    const fs::path broken = dir_ / "broken.json";
    // Valid JSON with an empty packageId, so it is the check of the content that has to refuse it,
    // naming both the file and the key's path.
    std::ofstream(broken) << R"({"app":{"packageId":""}})";
    const Outcome data = Launch("--frames 1 --game-data " + broken.string());
    EXPECT_EQ(data.status, 2);
    EXPECT_NE(data.err.find(broken.string()), std::string::npos) << data.err;
    EXPECT_NE(data.err.find("app.packageId"), std::string::npos) << data.err;
}

// A bad line costs only its own error reply. The eight input lines must give eight replies in
// order, so lines[i] answers line i, and the closing state shows what the bad ones left untouched.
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
    // A step without its frame count is refused, not given a default; the frame number below is
    // still 5.
    EXPECT_NE(lines[3].at("error").get<std::string>().find("frames"), std::string::npos);
    EXPECT_NE(lines[4].at("error").get<std::string>().find("NoSuchThing"), std::string::npos);
    EXPECT_NE(lines[5].at("error").get<std::string>().find("Nobody.Nothing"), std::string::npos);
    const auto& state = lines[6];
    EXPECT_EQ(state.at("scene"), 2);
    EXPECT_EQ(state.at("frame"), 5);
    // Five frames at 60 a second: 5 / 60 = 0.0833 seconds of game time.
    EXPECT_NEAR(state.at("time").get<double>(), 5.0 / 60.0, 1e-6);
    EXPECT_TRUE(state.at("ui").is_array());
    EXPECT_FALSE(state.at("objects").empty());
    EXPECT_EQ(lines[7].at("ok"), true);
}

TEST_F(EndToEnd, CorruptSaveFilesAreMovedAsideAndTheGameStarts) {
    fs::create_directories(dir_ / "data");
    // One file cannot be parsed, the other is well-formed JSON but an array; both count as
    // corrupt.
    std::ofstream(dir_ / "data" / "prefs.json") << "{ not json";
    std::ofstream(dir_ / "data" / "save.json") << "[1, 2, 3]";
    const Outcome r = Launch("--frames 5");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.json.corrupt"));
    EXPECT_TRUE(fs::exists(dir_ / "data" / "save.json.corrupt"));
    EXPECT_NE(r.err.find("prefs.json"), std::string::npos) << r.err;
}

TEST_F(EndToEnd, InputEndingQuitsAHeadlessControlRun) {
    // The input holds no quit, so its end has to stop the run, with status 0 and no reply beyond
    // the step's.
    const Outcome r = Launch("--control", R"({"cmd":"step","frames":2})"
                                          "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).size(), 1u);
}

using nlohmann::json;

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
    // Five commands, five replies: index 1 is the state on the menu, index 4 the one after the
    // tap.
    ASSERT_EQ(lines.size(), 5u) << r.out;
    const json& menu = lines[1];
    EXPECT_EQ(menu.at("scene"), 1);
    EXPECT_TRUE(menu.at("music").is_number()) << "the playlist plays on the menu";
    EXPECT_EQ(menu.at("settings"),
              (json{{"soundMuted", false}, {"musicMuted", false}, {"hapticsEnabled", true}}));
    EXPECT_EQ(lines[4].at("scene"), 2);
}

// The JSON library reads a braced list of pairs that each begin with a string as an object, here
// {"cmd": "step", "frames": n}.
json Step(int frames) {
    return {{"cmd", "step"}, {"frames", frames}};
}
json Cmd(const char* name) {
    return {{"cmd", name}};
}

/// The start of every run here: play begun without the prize wheel, the tutorial closed,
/// then a level-0 meal under the player.
std::vector<json> OpeningWithMeal(int expBefore) {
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

// Two sessions of the same opening differ in the EXP held before the meal. From 0 the meal only
// adds 1; from 4 it reaches 5, and the level rises to 1 with a popup that holds the time scale at
// 0 until it is closed.
TEST_F(EndToEnd, EatingAddsExpAndAFullBarBringsTheBreakthrough) {
    auto commands = OpeningWithMeal(0);
    commands.push_back(Cmd("state"));
    const json state = LastState(Session(commands));
    EXPECT_EQ(state.at("player").at("playerExp"), 1);
    EXPECT_EQ(state.at("player").at("playerExpTotal"), 1);
    // The spawner's enemies come in from beyond the view's edges; none is where the meal was.
    for (const json& e : state.at("enemies"))
        EXPECT_GT(std::abs(e.at("position")[0].get<double>() - 1.0), 1.0)
            << "the eaten enemy is gone";

    auto levelUp = OpeningWithMeal(4);  // level 0 needs 5
    levelUp.push_back(Cmd("state"));
    levelUp.push_back({{"cmd", "tap"}, {"target", "BreakthroughCloseButton"}});
    levelUp.push_back(Step(3));
    levelUp.push_back(Cmd("state"));
    const auto replies = Session(levelUp);
    json during;
    // The null test keeps the first state, taken while the popup is open; LastState below gives
    // the one after closing.
    for (const auto& r : replies)
        if (r.contains("scene") && during.is_null()) during = r;
    EXPECT_EQ(during.at("player").at("playerLevel"), 1);
    EXPECT_EQ(during.at("popups"), json::array({1}));
    EXPECT_EQ(during.at("timeScale"), 0.0);
    const json after = LastState(replies);
    EXPECT_EQ(after.at("popups"), json::array());
    EXPECT_EQ(after.at("timeScale"), 1.0);
    EXPECT_EQ(after.at("stage").at("currentStage"), 1);
    // Asserted, since back() on an empty array is undefined.
    ASSERT_FALSE(after.at("ads").empty());
    EXPECT_EQ(after.at("ads").back().at("placement"), "Skip_Breakthrough");
}

// Each refusal must name the part it objects to, and all five commands get a reply, so one refusal
// does not end the session.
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
    // A press needs one command; "down" and "up" are sent apart to hold a key over the steps
    // between them.
    auto key = [](const char* name, const char* action = "press") {
        return json{{"cmd", "key"}, {"key", name}, {"action", action}};
    };
    auto step = [](int frames) { return json{{"cmd", "step"}, {"frames", frames}}; };
    const json state = {{"cmd", "state"}};
    std::string input;
    // Each state command closes one stage of the walk, and its place among the seven is the index
    // used in the checks. The steps before it give the game time to react.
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
    // Dropping the replies without a scene leaves the states alone, so an index counts states and
    // not commands.
    for (const json& line : Lines(r.out))
        if (line.contains("scene")) states.push_back(line);
    ASSERT_EQ(states.size(), 7u);
    EXPECT_EQ(states[0].at("scene"), 2);
    EXPECT_EQ(states[0].at("popups"), json::array({3}));
    EXPECT_EQ(states[1].at("popups"), json::array({6}));  // the reward
    EXPECT_EQ(states[2].at("popups"), json::array());
    const json at = states[3].at("player").at("position");
    EXPECT_LT(at[0].get<float>(), 0.f);
    EXPECT_GT(at[1].get<float>(), 0.f);
    // Opposite signs and equal lengths: an x of -2 needs a y of 2, within 0.001.
    EXPECT_NEAR(at[0].get<float>(), -at[1].get<float>(), 1e-3f);  // a true diagonal
    EXPECT_EQ(states[4].at("popups"), json::array({2}));  // paused
    EXPECT_EQ(states[5].at("input").at("focused"), "Resume");
    EXPECT_TRUE(states[5].at("input").at("highlight").get<bool>());
    // The second Escape does not empty the list at once: five frames on, the countdown's popup is
    // still up.
    EXPECT_EQ(states[6].at("popups"), json::array({10}));  // the resume countdown
}

}  // namespace
