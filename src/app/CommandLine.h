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
    std::string remoteConfig;  // reserved for the remote configuration service
    std::optional<int> scene;  // build index to open on; empty: the app's first scene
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
