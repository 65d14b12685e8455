#pragma once
// The real game binary, headless, in a folder of its own, as QA and CI run it: a batch run
// (standard input from a text, the replies read once it has ended) or a live session (one
// control command at a time, the test deciding what to send next from the replies). Every
// run has a time limit: a game that hangs is killed and fails the test, so it never holds
// up the suite.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app::test {

/// Far above any run of the suite, also unoptimised under the sanitizers on a busy machine.
inline constexpr std::chrono::seconds kGameTimeLimit{180};

/// A fresh folder per run, named after the test and the process (tests run side by side,
/// also from other checkouts); it goes with the object. The game's saves live in data().
class GameFolder {
  public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path data() const { return path_ / "data"; }
    /// Writes a file into the game's data folder before the run (a save the player has).
    void WriteData(const std::string& name, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

struct GameRun {
    int status = -1;  // the exit status; -1 when it crashed or was killed
    bool timedOut = false;
    std::string out;  // standard output
    std::string err;  // standard error, the game's log
    /// Every line of the output read as JSON (the control protocol's replies).
    [[nodiscard]] std::vector<nlohmann::json> Replies() const;
};

/// Runs `command` (a shell command line) with `input` on standard input until it ends or
/// `limit` passes; then it is killed and the test fails.
GameRun RunProgram(const GameFolder& folder, const std::string& command,
                   const std::string& input = {}, std::chrono::milliseconds limit = kGameTimeLimit);

/// The game binary with `--headless --data-dir FOLDER/data` and `args`.
GameRun RunGame(const GameFolder& folder, const std::string& args, const std::string& input = {});

/// A control session of the game (`--headless --control` and `args`): every reply. The run
/// must end cleanly (status 0), or the test fails.
std::vector<nlohmann::json> RunSession(const GameFolder& folder, const std::string& args,
                                       const std::vector<nlohmann::json>& commands);

/// The replies that are states (they carry the scene).
std::vector<nlohmann::json> StatesOf(const std::vector<nlohmann::json>& replies);

/// The game binary driven one control command at a time.
class LiveGame {
  public:
    /// Starts `--headless --control --online --seed seed` plus `args`; `saveJson`, when
    /// given, is the save store the player already has.
    explicit LiveGame(const std::string& args, int seed = 5, const std::string& saveJson = {});
    /// Any program as a live session (the launcher's own tests), with its time limit.
    LiveGame(const std::string& command, std::chrono::milliseconds limit);
    ~LiveGame();
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    /// Sends one command and returns its reply; a game that ended, or gave no reply within
    /// the run's time limit (it is then killed), fails the test and returns null.
    nlohmann::json Send(const nlohmann::json& command);
    nlohmann::json Step(int frames) { return Send({{"cmd", "step"}, {"frames", frames}}); }
    nlohmann::json State() { return Send({{"cmd", "state"}}); }
    nlohmann::json Tap(const std::string& target) {
        return Send({{"cmd", "tap"}, {"target", target}});
    }
    nlohmann::json Invoke(const std::string& op) { return Send({{"cmd", "invoke"}, {"op", op}}); }
    nlohmann::json Pointer(const char* action, float x, float y) {
        return Send({{"cmd", "pointer"}, {"action", action}, {"x", x}, {"y", y}});
    }

    /// Names of the buttons that can be pressed now.
    static std::vector<std::string> Buttons(const nlohmann::json& state);
    static bool Has(const nlohmann::json& state, const std::string& button);
    /// The last lines of the game's log, for failure messages.
    [[nodiscard]] std::string ErrorTail() const;

  private:
    void Start(const std::string& command);
    [[nodiscard]] std::optional<std::string> ReadLine();
    void Kill();

    GameFolder folder_;
    std::chrono::steady_clock::time_point deadline_;
    pid_t pid_ = -1;
    int in_ = -1;   // the game's standard input
    int out_ = -1;  // its standard output
    std::string pending_;
    bool late_ = false;  // the time limit passed while waiting for a reply
};

}  // namespace app::test
