// The bot and the simulator in the real game binary, headless.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder for the game's output and the files it writes. Launch runs the
// binary through the shell and blocks until it ends; Slurp then reads the results back.
class Autoplay : public ::testing::Test {
  protected:
    void SetUp() override {
        // Test name plus process id keeps tests that run side by side in separate processes out of
        // each other's folders.
        dir_ = fs::temp_directory_path() /
               ("chomp-autoplay-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        // Process ids come round again, so a folder left by a killed run could bear this very
        // name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Launch(const std::string& args) const {
        // Both output streams land in out.txt, which every launch overwrites, so it tells of the
        // latest run alone.
        const std::string cmd = std::string(CHOMP_BINARY) + " " + args + " > " +
                                (dir_ / "out.txt").string() + " 2>&1";
        const int raw = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code. Anything but a normal exit becomes
        // -1, which matches no code expected here.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    static std::string Slurp(const fs::path& p) {
        std::ifstream f(p);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(Autoplay, ASeededRunReplaysExactly) {
    // The two runs differ only in their log and data folder; clock, seed and frame count are
    // fixed. Separate data folders keep the second run from starting on what the first one saved.
    for (const char* name : {"a", "b"}) {
        const fs::path log = dir_ / (std::string(name) + ".jsonl");
        ASSERT_EQ(Launch("--headless --online --scene 2 --now 2026-06-01T12:00:00 --seed 11 "
                         "--autoplay random --frames 1500 --autoplay-log " + log.string() +
                         " --data-dir " + (dir_ / name).string()),
                  0)
            << Slurp(dir_ / "out.txt");
    }
    const std::string a = Slurp(dir_ / "a.jsonl");
    // Two missing logs would both read as empty strings and compare equal, so this check has to
    // come first.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, Slurp(dir_ / "b.jsonl"));
    // The log holds one JSON record per line, and only the first is parsed.
    const auto record = nlohmann::json::parse(a.substr(0, a.find('\n')));
    EXPECT_EQ(record.at("strategy"), "random-normal");
    EXPECT_GT(record.at("score").get<int>(), 0) << "the bot ate";
    EXPECT_FALSE(record.at("samples").empty());
}

TEST_F(Autoplay, SimulationWritesItsTablesAndReport) {
    const fs::path report = dir_ / "report";
    ASSERT_EQ(Launch("--simulate 2 --strategy never --max-minutes 0.25 --jobs 2 --report " +
                     report.string()),
              0)
        << Slurp(dir_ / "out.txt");
    std::ifstream csv(report / "runs.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(csv, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << "a header and one row per run";
    EXPECT_EQ(lines[0].rfind("data,strategy,seed,outcome", 0), 0u);
    // The commas on both sides pin the whole field, so seed 1 can't be mistaken for 10. Rows are
    // expected in seed order although two jobs are asked for.
    EXPECT_NE(lines[1].find(",never-normal,1,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(",never-normal,2,"), std::string::npos) << lines[2];
    EXPECT_EQ(std::distance(fs::directory_iterator(report / "runs"), fs::directory_iterator{}), 2);
    EXPECT_NE(Slurp(report / "report.html").find("<svg"), std::string::npos);
    EXPECT_FALSE(fs::exists(report / "work")) << "the runs' own folders are cleared away";
}

TEST_F(Autoplay, SimulationRefusesABrokenDataFileBeforeItStarts) {
    const fs::path broken = dir_ / "broken.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the game reads it.
    std::ofstream(broken) << R"({"app":{"packageId":""}})";
    // The sound file is named first, so the check must go on to the second one to refuse.
    EXPECT_EQ(Launch("--simulate 2 --strategy never --report " + (dir_ / "r").string() +
                     " --game-data " CHOMP_SOURCE_DATA_DIR "/game.json --game-data " +
                     broken.string()),
              2);
    const std::string out = Slurp(dir_ / "out.txt");
    EXPECT_NE(out.find("broken.json"), std::string::npos) << out;
    EXPECT_EQ(out.find("Simulating"), std::string::npos) << "no run starts";
}

}  // namespace
