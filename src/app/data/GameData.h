#pragma once
// The designer's values from data/game.json, validated as they are read.
#include <string>
#include <vector>

#include "app/data/AnalyticsData.h"
#include "app/data/ServicesData.h"
#include "app/data/ItemData.h"
#include "app/data/SpawnData.h"
#include "app/data/RankData.h"
#include "core/Records.h"
#include "engine/Math.h"
#include "services/AdsSettings.h"
#include "platform/packages/WheelPiece.h"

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

/// The prize wheel that opens every run.
struct WheelData {
    float spinSeconds = 4.f;  // game seconds of a spin
    int turns = 5;            // whole turns before it settles
    std::vector<platform::WheelPiece> pieces;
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
    AnalyticsData analytics;
    StartupServicesData startup;       // attribution settings and the reminder texts
    ItemData items;                    // the boost items
    services::AdsSettings ads;  // the ad service's keys and the house-ad network
    SpawnerData spawner;
    WheelData wheel;
    RankData rank;                     // the rank board and the rating prompt
};

/// Reads and validates the file; throws DataError naming the file and the field.
[[nodiscard]] GameData LoadGameData(const std::string& path);
/// The same for the file's text; `path` is the name its errors give.
[[nodiscard]] GameData ReadGameData(const std::string& text, const std::string& path);
/// The data file installed with the game (or the source tree's, in a build folder).
[[nodiscard]] std::string DefaultGameDataPath();

}  // namespace app
