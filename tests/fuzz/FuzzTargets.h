#pragma once
// The fuzz targets: one entry point per parser of outside input. Each takes one input and
// returns 0; a fault (a crash, a sanitizer report, an uncaught exception, a broken round
// trip) ends the process. `make fuzz` links each into its own libFuzzer binary; the test
// suite replays tests/fuzz/corpus/NAME/ through the same entry points.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

int ControlLines(const std::uint8_t* data, std::size_t size);
int ControlLine(const std::uint8_t* data, std::size_t size);
int GameDataFile(const std::uint8_t* data, std::size_t size);
int SaveFile(const std::uint8_t* data, std::size_t size);
int PrefsFile(const std::uint8_t* data, std::size_t size);
int AttributionFile(const std::uint8_t* data, std::size_t size);
int NotificationsFile(const std::uint8_t* data, std::size_t size);
int RemoteConfigAnswer(const std::uint8_t* data, std::size_t size);
int CommandLineArgs(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;  // also the corpus folder's name
    Entry entry;
};

inline constexpr Target kTargets[] = {
    {"control", ControlLines},        {"controlline", ControlLine},
    {"gamedata", GameDataFile},
    {"save", SaveFile},               {"prefs", PrefsFile},
    {"attribution", AttributionFile}, {"notifications", NotificationsFile},
    {"remoteconfig", RemoteConfigAnswer}, {"commandline", CommandLineArgs},
};

/// Replaying kept inputs: every input that asks for a fresh start gets one (the control
/// target otherwise starts afresh only now and then, for speed).
void SetReplaying(bool replaying);
[[nodiscard]] bool Replaying();
/// Ends the process with `what` when `ok` is false: the fuzzer keeps the input.
void Expect(bool ok, std::string_view what);
/// Quiets the game's log (the fuzzer runs each target millions of times).
void SilenceLog();
/// An empty folder of this process for the target `name`, emptied at every call.
[[nodiscard]] const std::filesystem::path& FreshFolder(std::string_view name);
/// The input as text.
[[nodiscard]] std::string_view Text(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
