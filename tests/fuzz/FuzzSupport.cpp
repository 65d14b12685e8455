/*
 * Gives the fuzz targets their shared helpers: the replay switch, the check that aborts the
 * process, the quiet log, the scratch folders and the view of the input as text. The switch and
 * the folders are state of the whole process.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/Log.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {
bool replaying = false;
}  // namespace

void SetReplaying(bool value) {
    replaying = value;
}

bool Replaying() {
    return replaying;
}

void Expect(bool ok, std::string_view what) {
    if (ok) return;
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "fuzz: broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void SilenceLog() {
    engine::log::SetQuiet(true);  // makes the console logger
    if (const auto console = spdlog::get("chomp-console")) console->set_level(spdlog::level::off);
}

namespace {
// This process's folders, removed when it ends.
struct Scratch {
    // The process id keeps fuzzers running side by side out of each other's folders.
    std::filesystem::path base = std::filesystem::temp_directory_path() /
                                 ("chomp-fuzz-" + std::to_string(::getpid()));
    std::map<std::string, std::filesystem::path, std::less<>> folders;
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(base, ec);
    }
};
}  // namespace

const std::filesystem::path& FreshFolder(std::string_view name) {
    static Scratch scratch;
    auto it = scratch.folders.find(name);
    if (it == scratch.folders.end())
        it = scratch.folders.emplace(std::string(name), scratch.base / std::string(name)).first;
    std::error_code ec;
    std::filesystem::remove_all(it->second, ec);
    std::filesystem::create_directories(it->second, ec);
    // References into a std::map survive later insertions, so callers may keep this one.
    return it->second;
}

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
