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

// Every value below comes from data/game.json (its README documents each field); the
// structs start empty rather than carry a second copy of the file's numbers.

struct DisplayData {
    int targetFrameRate = 0;  // frames per second when vsync is off or unavailable
    bool vsync = false;
};

struct ArenaData {
    float cameraSize = 0.f;  // visible half-height, world units: the menu's and a run's start
    std::vector<float> cameraSizeByLevel;    // the run's camera glides to these, by level
    float zoomSeconds = 0.f;                 // one glide, real seconds
    std::vector<float> bottomMarginByLevel;  // the player's feet stay this far up, world units
    /// The biggest view a run reaches, world units.
    [[nodiscard]] float WidestCameraSize() const;
};

/// One player dinosaur per level.
struct PlayerLevelData {
    float playerSpeed = 0.f;  // world units per second while steering
    float height = 0.f;       // the dinosaur's drawn height in world units
    engine::Vec2 collider{};  // trigger box in world units
};

struct JoystickData {
    float backgroundSize = 0.f;  // ring diameter in reference pixels (knob radius: a quarter)
    float knobSize = 0.f;
    float areaTop = 0.f;  // share of the screen height where the steering area starts
};

/// The boosts' lengths and pacing, game seconds.
struct BoostData {
    int startBombs = 0;
    float doubleExpSeconds = 0.f;
    float giantSeconds = 0.f;         // the giant's timer bar
    float giantOverrunSeconds = 0.f;  // the phase outlasts its bar by this
    float bombLockSeconds = 0.f;      // the bomb button stays off after a bomb
    float bombAreaSeconds = 0.f;      // the blast area stays
    int usesPerInterstitial = 0;      // every Nth use of a boost is followed by an interstitial
};

/// The player's short protections, game seconds.
struct DamageData {
    float hitProtectSeconds = 0.f;     // untouchable after a bite
    float damageFlagSeconds = 0.f;     // a bite's contact brings no EXP ball this long
    float reviveProtectSeconds = 0.f;  // untouchable after a revive or a breakthrough choice
};

/// The chain of quick meals on the HUD.
struct ComboData {
    float windowSeconds = 0.f;  // game seconds from one meal to the next that keeps the chain
    int showFromMeal = 0;       // the chain shows from this meal on
};

/// The prize wheel that opens every run.
struct WheelData {
    float spinSeconds = 0.f;  // game seconds of a spin
    int turns = 0;            // whole turns before it settles
    float declineAfterSeconds = 0.f;  // game seconds before "No thanks" shows
    float rewardDelaySeconds = 0.f;   // the stopped wheel stays in view before its reward
    int freeDeclines = 0;             // declines (counted over all runs) without an ad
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
    BoostData boosts;
    DamageData damage;
    ComboData combo;
    float idleSeconds = 0.f;    // the idle countdown before the pause card, game seconds
    float reviveSeconds = 0.f;  // the dead popup's time to take the revive, game seconds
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
