#pragma once
// The designer's values from data/game.json, validated as they are read.
#include <string>
#include <vector>

#include "app/RankData.h"
#include "core/Records.h"
#include "engine/Math.h"

namespace app {

struct DisplayData {
    int targetFrameRate = 60;  // frames per second when vsync is off or unavailable
    bool vsync = true;
};

struct ArenaData {
    float cameraSize = 5.f;  // visible half-height in world units at the start of a run
    float dinoScale = 1.f;   // the placeholder dinosaur's scale
};

/// One player dinosaur per level.
struct PlayerLevelData {
    float playerSpeed = 2.f;      // world units per second while steering
    float height = 1.f;           // the dinosaur's drawn height in world units
    engine::Vec2 collider{1, 1};  // trigger box in world units
};

struct JoystickData {
    float backgroundSize = 300.f;  // ring diameter in reference pixels (knob radius: a quarter)
    float knobSize = 140.f;
    float areaTop = 0.35f;  // share of the screen height where the steering area starts
};

struct GameData {
    std::string file;       // where it was read from
    std::string packageId;  // the store's identifier of the app
    DisplayData display;
    ArenaData arena;
    std::vector<core::StageLevelSO> stages;   // 19, index = level
    std::vector<core::EnemyStatsSO> enemies;  // 19 enemy kinds, index = level
    std::vector<PlayerLevelData> players;     // 19, index = level
    JoystickData joystick;
    int startBombs = 0;
    bool rewardedAdsAvailable = true;  // the local ad stand-in fills rewarded requests
    float rewardedAdSeconds = 3.f;     // its countdown, real seconds
    RankData rank;                     // the rank board and the rating prompt
};

/// Reads and validates the file; throws DataError naming the file and the field.
[[nodiscard]] GameData LoadGameData(const std::string& path);
/// The data file installed with the game (or the source tree's, in a build folder).
[[nodiscard]] std::string DefaultGameDataPath();

}  // namespace app
