#pragma once
// The designer's values from data/game.json, validated as they are read.
#include <string>

namespace app {

struct DisplayData {
    int targetFrameRate = 60;  // frames per second when vsync is off or unavailable
    bool vsync = true;
};

struct ArenaData {
    float cameraSize = 5.f;       // visible half-height in world units at the start of a run
    float dinoScale = 1.f;        // the placeholder dinosaur's scale
};

struct GameData {
    std::string file;       // where it was read from
    std::string packageId;  // the store's identifier of the app
    DisplayData display;
    ArenaData arena;
};

/// Reads and validates the file; throws DataError naming the file and the field.
[[nodiscard]] GameData LoadGameData(const std::string& path);
/// The data file installed with the game (or the source tree's, in a build folder).
[[nodiscard]] std::string DefaultGameDataPath();

}  // namespace app
