/*
 * Turns the argument list into either a filled Options or a ParseExit with a status, a text and a
 * stream. Parser binds each option to one of its fields, and CLI11 checks the ranges and the
 * exclusions while it parses. ParseCommandLine then converts what was kept as text and checks the
 * combinations the library was not told about, stopping at the first problem. Each failure goes
 * through UsageError, which adds the full help. Nothing is kept between calls, since each one
 * builds its own Parser.
 */
#include "app/shell/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>
#include <regex>

#include "app/autoplay/Strategy.h"
#include "engine/DateTime.h"
#include "platform/services/FetchResponse.h"

namespace app {

namespace {
// The same status App::Run documents for bad data or options.
constexpr int kUsageError = 2;
constexpr long long kMaxFrames = 1'000'000'000LL;
constexpr int kLastScene = 2;
// The calendar ends with the year 9999; a start a year before it leaves room for the month
// of reminders the game schedules and for a long session.
constexpr int kLatestStartYear = 9998;
constexpr int kMaxSimulatedRuns = 100'000;
constexpr int kMaxJobs = 256;
constexpr double kMaxRunMinutes = 24.0 * 60.0;

// CLI11 holds references to these fields and writes them during cli.parse, so a Parser has to stay
// alive and in place until the values are read.
struct Parser {
    CLI::App cli{"Chomp Arena: steer your dinosaur, eat the smaller ones, grow, survive.",
                 "chomp-arena"};
    Options o;
    std::string window;
    std::string seed;
    // -1 marks "not given" here and for scene. The range checks start at 0, so a user's value
    // can't be mistaken for it.
    long long frames = -1;
    int scene = -1;
    bool version = false;
    std::vector<std::string> gameData;

    Parser() {
        cli.set_help_flag("-h,--help", "Print this help and exit");
        cli.add_flag("--headless", o.headless,
                     "No window and no audio device; virtual 1/60 s frames as fast as possible");
        cli.add_option("--frames", frames, "Quit after N frames")
            ->check(CLI::Range(0LL, kMaxFrames));
        cli.add_option("--seed", seed, "Seed of the run's random source (0 to 2^64-1)");
        cli.add_option("--data-dir", o.dataDir, "Folder for saves, settings and the log");
        cli.add_option("--now", o.now,
                       "Local date and time the game starts at (YYYY-MM-DDTHH:MM:SS)");
        cli.add_flag("--control", o.control,
                     "Read QA control commands (one JSON object per line) on standard input");
        cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to PATH");
        cli.add_option("--window", window, "Window size WxH in pixels");
        cli.add_flag("--fullscreen", o.fullscreen, "Start in borderless fullscreen");
        // Each --game-data takes exactly one value, and TakeAll gathers repeats into the vector
        // instead of rejecting them. The limit of two files is enforced later, in CheckAutoplay.
        cli.add_option("--game-data", gameData,
                       "The game data file (JSON); with --simulate it may be given twice, to "
                       "compare two files")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        cli.add_option("--remote-config", o.remoteConfig,
                       "Address of the remote configuration (http:// or file://)");
        cli.add_option("--scene", scene, "Open on scene N (0 loading, 1 menu, 2 game)")
            ->check(CLI::Range(0, kLastScene));
        cli.add_flag("--version", version, "Print the version and exit");
        // Giving both --offline and --online fails inside the parse, so later code never sees both
        // set.
        auto* offline = cli.add_flag("--offline", o.offline, "Play as if the device had no network");
        cli.add_flag("--online", o.online, "Play as if the device had a network")
            ->excludes(offline);
        cli.add_flag("--from-notification", o.fromNotification,
                     "Start as if opened by tapping a reminder");
        cli.add_flag("--list-notifications", o.listNotifications,
                     "Print the scheduled reminders (date, time, channel, title, body) and exit");
        cli.add_option("--write-icons", o.writeIcons,
                       "Write the game's icon in the desktop's sizes under DIR/hicolor and exit");
        AddAutoplay();
    }

    void AddAutoplay() {
        const std::string strategies = std::string(" (") + autoplay::kStrategyHelp + ")";
        cli.add_option("--autoplay", o.autoplay,
                       "The built-in bot plays with STRATEGY" + strategies);
        cli.add_option("--autoplay-log", o.autoplayLog,
                       "Append each finished bot run's figures to FILE as one JSON line");
        cli.add_option("--simulate", o.simulate,
                       "Play N seeded headless bot runs per strategy and data file, on all "
                       "cores, and write a report")
            ->check(CLI::Range(1, kMaxSimulatedRuns));
        // Repeats and comma lists add up: "--strategy a,b --strategy c" yields three entries. The
        // names themselves are checked in CheckAutoplay.
        cli.add_option("--strategy", o.strategies, "A strategy to simulate (repeatable, or a comma list)" +
                                                       strategies)
            ->delimiter(',')
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        cli.add_option("--report", o.report,
                       "Folder for the simulation's runs.csv, per-run CSVs and report.html");
        cli.add_option("--jobs", o.jobs, "Simulated runs at once (default: one per core)")
            ->check(CLI::Range(1, kMaxJobs));
        // The smallest value, 0.1 minutes, is 6 seconds or 360 frames at 60 a second.
        cli.add_option("--max-minutes", o.maxMinutes,
                       "Minutes of frames (60 a second) after which a simulated run stops "
                       "unfinished (default 30)")
            ->check(CLI::Range(0.1, kMaxRunMinutes));
    }
};

bool ParseWindow(const std::string& text, Options& o) {
    // Each side has two to five digits and no leading zero, so 10 to 99999. That keeps std::stoi
    // from overflowing; "9x960" and "0540x960" are refused and leave the options untouched.
    static const std::regex kSize(R"(^([1-9][0-9]{1,4})x([1-9][0-9]{1,4})$)");
    std::smatch m;
    if (!std::regex_match(text, m, kSize)) return false;
    o.windowWidth = std::stoi(m[1]);
    o.windowHeight = std::stoi(m[2]);
    return true;
}

// Only plain decimal digits that fit: no sign (a -1 would wrap to the largest seed).
bool ParseSeed(const std::string& text, Options& o) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // A number above 2^64-1 makes from_chars report out of range and leave o.seed as it was, so
    // the error code has to be tested.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.seed);
    return ec == std::errc() && end == text.data() + text.size();
}

bool StartsInCalendar(const std::string& now) {
    // An unparsable text gives no value, and the test below then stops before reading the year.
    const auto start = engine::DateTime::ParseIso(now);
    return start && start->Year() <= kLatestStartYear;
}

// The help text comes from a fresh Parser, so this works even after a failed parse.
ParseExit UsageError(const std::string& why) {
    return {kUsageError, "chomp-arena: " + why + "\n\n" + UsageText(), true};
}

/// The bot's and the simulator's options fit together; an empty text when they do.
std::string CheckAutoplay(Options& o, const std::vector<std::string>& gameData) {
    if (gameData.size() > 2) return "--game-data: at most two files (to compare them)";
    // Besides checking, this function moves the data files into the options: the first is the
    // game's, the second the one to compare with.
    if (!gameData.empty()) o.gameData = gameData[0];
    if (gameData.size() == 2) {
        if (o.simulate == 0) return "--game-data: a second file is only for --simulate";
        o.compareGameData = gameData[1];
    }
    const std::string expected = std::string("expected ") + autoplay::kStrategyHelp;
    if (!o.autoplay.empty() && !autoplay::ParseStrategy(o.autoplay))
        return "--autoplay: " + expected + ", got '" + o.autoplay + "'";
    for (const std::string& s : o.strategies)
        if (!autoplay::ParseStrategy(s)) return "--strategy: " + expected + ", got '" + s + "'";
    // Zero can only mean --simulate is absent, because its range starts at 1. The same holds for
    // --jobs in the test below.
    if (o.simulate == 0) {
        if (!o.strategies.empty() || !o.report.empty() || o.jobs != 0)
            return "--strategy, --report and --jobs go with --simulate";
        return {};
    }
    if (o.strategies.empty()) return "--simulate: give at least one --strategy";
    if (o.report.empty()) return "--simulate: give the --report folder";
    if (o.control || !o.autoplay.empty() || o.listNotifications)
        return "--simulate runs on its own: not with --control, --autoplay or --list-notifications";
    return {};
}
}  // namespace

std::string UsageText() {
    Parser p;
    return p.cli.help();
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Parser p;
    // CLI11 takes a vector in reverse and reads it from the back: {"--frames", "5"} must go in as
    // {"5", "--frames"}. The program name must not be among the arguments, since this overload
    // doesn't skip it.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        p.cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return ParseExit{0, p.cli.help(), false};
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    // Tested before the checks below, so --version wins over, say, a malformed seed, though not
    // over an error found by the parse itself.
    if (p.version) return ParseExit{0, std::string("chomp-arena ") + CHOMP_VERSION + "\n", false};
    Options o = p.o;
    // Counted rather than compared with 0, because an explicit "--seed 0" would otherwise look
    // like the default.
    o.seedGiven = p.cli.count("--seed") > 0;
    if (o.seedGiven && !ParseSeed(p.seed, o))
        return UsageError("--seed: expected a whole number from 0 to " +
                          std::to_string(std::numeric_limits<unsigned long long>::max()) +
                          ", got '" + p.seed + "'");
    if (p.frames >= 0) o.frames = p.frames;
    if (p.scene >= 0) o.scene = p.scene;
    if (o.listNotifications) o.headless = true;  // nothing to show: it prints and exits
    if (!p.window.empty() && !ParseWindow(p.window, o))
        return UsageError("--window: expected WxH, for example 540x960, got '" + p.window + "'");
    // Runs on the copy o, which also receives the data file paths here.
    if (const std::string bad = CheckAutoplay(o, p.gameData); !bad.empty()) return UsageError(bad);
    if (!o.now.empty() && !StartsInCalendar(o.now))
        return UsageError("--now: expected a real local date and time YYYY-MM-DDTHH:MM:SS no later "
                          "than the year " + std::to_string(kLatestStartYear) + ", got '" +
                          o.now + "'");
    if (const std::string problem = platform::AddressProblem(o.remoteConfig); !problem.empty())
        return UsageError("--remote-config: " + problem);
    return o;
}

}  // namespace app
