#pragma once
// The real game binary, headless, driven one control command at a time: a test reads the
// state and decides what to tap next, as a player would. Each game gets its own data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace app::test {

class LiveGame {
  public:
    /// Starts `--headless --control --online --seed seed` plus `args`; `saveJson`, when
    /// given, is the save store the player already has.
    explicit LiveGame(const std::string& args, int seed = 5, const std::string& saveJson = {}) {
        dir_ = std::filesystem::temp_directory_path() /
               ("chomp-live-" + std::to_string(getpid()) + "-" + std::to_string(++count_));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
        if (!saveJson.empty())
            if (std::FILE* f = std::fopen((dir_ / "data" / "save.json").c_str(), "w")) {
                std::fputs(saveJson.c_str(), f);
                std::fclose(f);
            }
        const std::string cmd = std::string(CHOMP_BINARY) +
                                " --headless --control --online --seed " + std::to_string(seed) +
                                " --data-dir " + (dir_ / "data").string() + " " + args + " 2> " +
                                (dir_ / "err.txt").string();
        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(fd);
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        in_ = fdopen(toGame[1], "w");
        out_ = fdopen(fromGame[0], "r");
    }
    ~LiveGame() {
        if (in_) {
            std::fputs("{\"cmd\":\"quit\"}\n", in_);
            std::fclose(in_);
        }
        if (out_) std::fclose(out_);
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        std::filesystem::remove_all(dir_);
    }
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    /// Sends one command and returns its reply; a dead game fails the test and returns null.
    nlohmann::json Send(const nlohmann::json& command) {
        if (!in_ || !out_) {
            ADD_FAILURE() << "the game did not start";
            return nullptr;
        }
        std::fputs((command.dump() + "\n").c_str(), in_);
        std::fflush(in_);
        std::string line;
        for (int c = std::fgetc(out_); c != EOF && c != '\n'; c = std::fgetc(out_))
            line.push_back(static_cast<char>(c));
        if (line.empty()) {
            ADD_FAILURE() << "the game ended on " << command.dump() << "\n" << ErrorTail();
            return nullptr;
        }
        return nlohmann::json::parse(line, nullptr, false);
    }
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
    static std::vector<std::string> Buttons(const nlohmann::json& state) {
        std::vector<std::string> names;
        for (const auto& e : state.value("ui", nlohmann::json::array()))
            if (e.value("interactable", false)) names.push_back(e.value("name", ""));
        return names;
    }
    static bool Has(const nlohmann::json& state, const std::string& button) {
        for (const std::string& b : Buttons(state))
            if (b == button) return true;
        return false;
    }
    /// The last lines of the game's log, for failure messages.
    [[nodiscard]] std::string ErrorTail() const {
        std::FILE* f = std::fopen((dir_ / "err.txt").c_str(), "r");
        if (!f) return {};
        std::string all;
        for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) all.push_back(static_cast<char>(c));
        std::fclose(f);
        return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
    }

  private:
    static inline int count_ = 0;
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

}  // namespace app::test
