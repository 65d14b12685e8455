// Whole-process figures against a bare SDL program (bench/bare): the time from process
// start to the first presented frame, and the resident memory of a busy run. Both run
// with SDL's offscreen video driver and the software renderer, the path a phone without
// a good GPU or a browser canvas takes; runs alternate game, floor, game, floor.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Figures.h"
#include "Stats.h"

extern char** environ;

namespace bench {

namespace {
constexpr int kRuns = 7;
constexpr double kFirstFrameRatio = 2.0;
constexpr double kMemoryAllowanceMb = 80.0;
constexpr double kKbPerMb = 1024.0;
constexpr const char* kMarker = "first frame presented";
constexpr int kBusyEnemies = 150;
constexpr int kPollMs = 5;

struct Outcome {
    double markerMs = -1.0;   // from spawn to the marker line; -1 when it never came
    double peakRssMb = -1.0;  // the child's high-water resident memory; -1 when unread
};

/// The process's high-water resident memory in KB, or -1. Read from outside because the
/// kernel's own peak for a spawned child starts from this process's.
long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

/// Runs the command with its standard error read here; with a marker, the time it takes
/// to print it (and, when `stopAtMarker`, the process is ended there).
Outcome RunChild(const std::vector<std::string>& args, const char* marker, bool stopAtMarker,
                 const std::string& input = {}) {
    int pipeFds[2];
    int inFds[2];
    if (pipe(pipeFds) != 0) return {};
    if (pipe(inFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, inFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, inFds[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    close(inFds[0]);
    Outcome out;
    if (spawned != 0) {
        close(pipeFds[0]);
        close(inFds[1]);
        return out;
    }
    if (!input.empty() && write(inFds[1], input.data(), input.size()) < 0) kill(pid, SIGKILL);
    close(inFds[1]);
    std::string seen;
    char buffer[4096];
    for (;;) {
        // Looked at every few milliseconds too, so a quiet child's peak is seen.
        pollfd readable{pipeFds[0], POLLIN, 0};
        const int ready = poll(&readable, 1, kPollMs);
        if (const long kb = PeakResidentKb(pid); kb > 0)
            out.peakRssMb = std::max(out.peakRssMb, static_cast<double>(kb) / kKbPerMb);
        if (ready == 0) continue;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (marker && out.markerMs < 0 && seen.find(marker) != std::string::npos) {
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            out.markerMs = took.count();
            if (stopAtMarker) {
                kill(pid, SIGKILL);
                break;
            }
        }
        if (seen.size() > (1u << 20)) seen.erase(0, seen.size() / 2);
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

std::string DataDir() {
    return (std::filesystem::temp_directory_path() /
            ("chomp-bench-start-" + std::to_string(getpid())))
        .string();
}

void UseOffscreenVideo() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void BM_FirstFrame(benchmark::State& state) {
    UseOffscreenVideo();
    const std::vector<std::string> game{CHOMP_GAME_BINARY, "--window", "1080x1920",
                                        "--data-dir", DataDir(), "--seed", "1"};
    const std::vector<std::string> bare{CHOMP_BARE_BINARY};
    std::vector<double> gameMs, bareMs;
    for (auto _ : state) {
        RunChild(game, kMarker, true);  // the first start makes the data folder
        for (int i = 0; i < kRuns; ++i) {
            gameMs.push_back(RunChild(game, kMarker, true).markerMs);
            bareMs.push_back(RunChild(bare, kMarker, true).markerMs);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
    const double g = Median(gameMs), b = Median(bareMs);
    state.counters["game_ms"] = g;
    state.counters["bare_ms"] = b;
    Record({"start-up: first frame presented", g, b, "ms", Goal::RatioAtMost, kFirstFrameRatio,
            "floor: a bare SDL window's first present; medians of " + std::to_string(kRuns) +
                " runs each (min game " +
                std::to_string(*std::min_element(gameMs.begin(), gameMs.end())) + " ms)"});
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A busy run of the real game in its window: straight into the arena with 150 enemies,
/// the banner up, music and every cue made, 400 frames at the window's frame rate.
std::string BusyScript() {
    // The player's collider is off, so the crowd cannot end the run.
    std::string script =
        R"({"cmd":"invoke","op":"PopupManager.BeginPlay"})" "\n"
        R"({"cmd":"invoke","op":"PopupManager.HideTut"})" "\n"
        R"({"cmd":"invoke","op":"AdsManager.ShowBanner"})" "\n"
        R"({"cmd":"set","target":"player","fields":{"colliderOn":false}})" "\n";
    for (int i = 0; i < kBusyEnemies; ++i) {
        const float x = static_cast<float>(i % 15) * 0.6f - 4.2f;
        const float y = static_cast<float>(i / 15) * 1.6f - 7.2f;
        script += R"({"cmd":"spawn","what":"enemy","level":)" + std::to_string(i % 7) +
                  R"(,"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + "}\n";
    }
    return script;
}

void BM_ResidentMemory(benchmark::State& state) {
    UseOffscreenVideo();
    const std::vector<std::string> busy{CHOMP_GAME_BINARY, "--window",   "1080x1920", "--scene",
                                        "2",               "--control",  "--frames",  "400",
                                        "--data-dir",      DataDir(),    "--seed",    "1"};
    const std::vector<std::string> bare{CHOMP_BARE_BINARY, "120"};
    std::vector<double> gameMb, bareMb;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            gameMb.push_back(RunChild(busy, nullptr, false, BusyScript()).peakRssMb);
            bareMb.push_back(RunChild(bare, nullptr, false).peakRssMb);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
    const double g = Median(gameMb), b = Median(bareMb);
    state.counters["game_mb"] = g;
    state.counters["bare_mb"] = b;
    Record({"memory: peak resident, busy run", g, b, "MB", Goal::ExcessAtMost, kMemoryAllowanceMb,
            "floor: a bare SDL window presenting 120 frames; the game in its window: the arena, "
            "150 enemies, the banner, music, 400 frames"});
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
