/*
 * Turns the argument list into Options, or into a ParseExit when the program should stop at once.
 * ParseCommandLine builds a Parser, lets CLI11 fill it, then checks the window size and start date
 * itself. UsageText builds a Parser of its own, so the help text can be had at any time, also
 * while reporting an error.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <regex>

#include "engine/DateTime.h"

namespace app {

namespace {
constexpr int kUsageError = 2;
constexpr long long kMaxFrames = 1'000'000'000LL;
constexpr int kLastScene = 2;

// CLI11 writes through references to these members, so a Parser must stay in place from
// construction until its values are read. The -1 in frames and scene means not given; the range
// checks keep a user from passing it.
struct Parser {
    CLI::App cli{"Chomp Arena: steer your dinosaur, eat the smaller ones, grow, survive.",
                 "chomp-arena"};
    Options o;
    std::string window;
    long long frames = -1;
    int scene = -1;
    bool version = false;

    Parser() {
        cli.set_help_flag("-h,--help", "Print this help and exit");
        cli.add_flag("--headless", o.headless,
                     "No window and no audio device; virtual 1/60 s frames as fast as possible");
        cli.add_option("--frames", frames, "Quit after N frames")
            ->check(CLI::Range(0LL, kMaxFrames));
        cli.add_option("--seed", o.seed, "Seed of the run's random source");
        cli.add_option("--data-dir", o.dataDir, "Folder for saves, settings and the log");
        cli.add_option("--now", o.now,
                       "Local date and time the game starts at (YYYY-MM-DDTHH:MM:SS)");
        cli.add_flag("--control", o.control,
                     "Read QA control commands (one JSON object per line) on standard input");
        cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to PATH");
        cli.add_option("--window", window, "Window size WxH in pixels");
        cli.add_flag("--fullscreen", o.fullscreen, "Start in borderless fullscreen");
        cli.add_option("--game-data", o.gameData, "The game data file (JSON)");
        cli.add_option("--remote-config", o.remoteConfig,
                       "Address of the remote configuration (http:// or file://)");
        cli.add_option("--scene", scene, "Open on scene N (0 loading, 1 menu, 2 game)")
            ->check(CLI::Range(0, kLastScene));
        cli.add_flag("--version", version, "Print the version and exit");
        auto* offline = cli.add_flag("--offline", o.offline, "Play as if the device had no network");
        cli.add_flag("--online", o.online, "Play as if the device had a network")
            ->excludes(offline);
        cli.add_flag("--from-notification", o.fromNotification,
                     "Start as if opened by tapping a reminder");
        cli.add_flag("--list-notifications", o.listNotifications,
                     "Print the scheduled reminders (date, time, channel, title, body) and exit");
        cli.add_option("--write-icons", o.writeIcons,
                       "Write the game's icon in the desktop's sizes under DIR/hicolor and exit");
    }
};

bool ParseWindow(const std::string& text, Options& o) {
    // Each side has two to five digits and no leading zero, so 10 to 99999, which stoi can hold.
    // 540x960 gives 540 and 960, while 5x960 is refused.
    static const std::regex kSize(R"(^([1-9][0-9]{1,4})x([1-9][0-9]{1,4})$)");
    std::smatch m;
    if (!std::regex_match(text, m, kSize)) return false;
    o.windowWidth = std::stoi(m[1]);
    o.windowHeight = std::stoi(m[2]);
    return true;
}

ParseExit UsageError(const std::string& why) {
    return {kUsageError, "chomp-arena: " + why + "\n\n" + UsageText(), true};
}
}  // namespace

std::string UsageText() {
    Parser p;
    return p.cli.help();
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Parser p;
    // CLI11 takes arguments from the back of the vector, so they are handed over in reverse.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // CLI11's help request is itself a ParseError, so its handler must come first or --help
        // would end as a usage error.
        p.cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return ParseExit{0, p.cli.help(), false};
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    // Comes before the window and date checks, so --version answers even when those values are
    // wrong.
    if (p.version) return ParseExit{0, std::string("chomp-arena ") + CHOMP_VERSION + "\n", false};
    Options o = p.o;
    // The value alone cannot tell --seed 0 from no seed at all.
    o.seedGiven = p.cli.count("--seed") > 0;
    if (p.frames >= 0) o.frames = p.frames;
    if (p.scene >= 0) o.scene = p.scene;
    if (o.listNotifications) o.headless = true;  // nothing to show: it prints and exits
    if (!p.window.empty() && !ParseWindow(p.window, o))
        return UsageError("--window: expected WxH, for example 540x960, got '" + p.window + "'");
    if (!o.now.empty() && !engine::DateTime::ParseIso(o.now))
        return UsageError("--now: expected a real local date and time YYYY-MM-DDTHH:MM:SS, got '" +
                          o.now + "'");
    return o;
}

}  // namespace app
