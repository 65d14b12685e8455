#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long long> frames;  // quit after this many frames
    unsigned long long seed = 0;      // 0: a seed from the clock
    bool seedGiven = false;
    std::string dataDir;  // empty: the platform's per-user data folder
    std::string now;      // YYYY-MM-DDTHH:MM:SS, empty: the system clock
    bool control = false;
    std::string screenshot;  // PNG written after the last frame
    int windowWidth = 0;     // 0: chosen from the display
    int windowHeight = 0;
    bool fullscreen = false;
    std::string gameData;      // empty: the data file installed with the game
    std::string remoteConfig;  // empty: the data file's address (services.remoteConfig.url)
    std::optional<int> scene;  // build index to open first; none: the loading scene
    bool offline = false;      // the network reads as unreachable
    bool online = false;       // the network reads as reachable, whatever the system says
    bool fromNotification = false;   // started as if a reminder was tapped
    bool listNotifications = false;  // print the reminder schedule and exit
    std::string writeIcons;          // write the icon theme into this folder and exit
    std::string compareGameData;     // --simulate only: a second data file, side by side
    std::string autoplay;            // the built-in bot plays with this strategy
    std::string autoplayLog;         // each finished bot run's figures go here (JSON lines)
    /// --simulate: this many seeded headless bot runs per strategy and data file.
    int simulate = 0;
    std::vector<std::string> strategies;  // the strategies to simulate
    std::string report;                   // the folder for the simulation's report
    int jobs = 0;                         // runs at once; 0: one per core
    double maxMinutes = 30.0;             // minutes of frames a simulated run may take
};

/// What parsing decided: run with options, or exit at once with a status and a text
/// (usage, version or the error) for the given stream.
struct ParseExit {
    int status = 0;
    std::string text;
    bool toStderr = false;
};
using ParseResult = std::variant<Options, ParseExit>;

[[nodiscard]] ParseResult ParseCommandLine(const std::vector<std::string>& args);
[[nodiscard]] std::string UsageText();

}  // namespace app
