/*
 * Finds the game data file and reads it into a GameData. ParseFile turns a file that cannot be
 * opened or parsed into a DataError naming the path, and LoadGameData then reads the sections
 * through DataReaders. DefaultGameDataPath only picks a path, so a missing file shows up when it
 * is loaded.
 */
#include "app/GameData.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/DataReader.h"

namespace app {

namespace {
constexpr int kMinFrameRate = 20;
constexpr int kMaxFrameRate = 240;
constexpr float kMinCameraSize = 1.f;
constexpr float kMaxCameraSize = 100.f;

nlohmann::json ParseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path + ": cannot open the file");
    try {
        nlohmann::json root = nlohmann::json::parse(in);
        // Leaves through the handler below untouched, as that one catches only parse errors.
        if (!root.is_object()) throw DataError(path + ": expected a JSON object at the top");
        return root;
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(path + ": not valid JSON (" + std::string(e.what()) + ")");
    }
}
}  // namespace

GameData LoadGameData(const std::string& path) {
    const nlohmann::json root = ParseFile(path);
    const DataReader r(root, path);
    GameData d;
    d.file = path;
    d.packageId = r.Object("app").String("packageId");
    const DataReader display = r.Object("display");
    d.display.targetFrameRate = display.Int("targetFrameRate", kMinFrameRate, kMaxFrameRate);
    d.display.vsync = display.Bool("vsync");
    const DataReader arena = r.Object("arena");
    d.arena.cameraSize = arena.Float("cameraSize", kMinCameraSize, kMaxCameraSize);
    d.arena.dinoScale = arena.Float("dinoScale", 0.1f, 10.f);
    return d;
}

std::string DefaultGameDataPath() {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    // Looks next to the program: a base path of /usr/bin/ leads to
    // /usr/share/chomp-arena/game.json. A null base path just drops this candidate.
    if (const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free); base)
        candidates.push_back(fs::path(base.get()) / ".." / "share" / "chomp-arena" / "game.json");
    // A build folder runs on the source tree's file; an installed game on its own.
    candidates.emplace_back(fs::path(CHOMP_SOURCE_DATA_DIR) / "game.json");
    candidates.emplace_back(fs::path(CHOMP_INSTALLED_DATA_DIR) / "game.json");
    for (const auto& c : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(c, ec)) return fs::weakly_canonical(c, ec).string();
    }
    // No candidate exists, so the installed path is returned anyway and the load error names it.
    return candidates.back().string();
}

}  // namespace app
