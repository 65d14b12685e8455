#pragma once
// The spawn director: seven timed bands of enemies around the player's level and a
// chain of event waves (a warning sign, a siren and a burst of 22 frames), stopped when
// the run is over. Levels and list indices are the same number: entry L of
// `enemyPrefabs` is the enemy kind of level L.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
struct Prefab;
}  // namespace engine
namespace core {
class GameManager;
class PopupState;
struct PlayerStatsSO;
}  // namespace core

namespace world {

class EnemySpawner final : public engine::Component {
  public:
    static inline engine::Ref<EnemySpawner> Instance;

    /// The band routines in the order SpawnRepeating starts them.
    static constexpr std::array<std::string_view, 7> kBandRoutines{
        "DownTo5_7", "DownTo3_4", "DownTo1_2", "SameLevel", "UpTo1_2", "UpTo3_4", "UpTo5_7"};
    static constexpr std::array<std::string_view, 4> kEventRoutines{
        "EventSpawn1St", "EventSpawn2nd", "EventSpawn3rd", "EventSpawn4th"};
    static constexpr std::array<std::string_view, 2> kBurstRoutines{"EvSpawn1st", "EvSpawn2nd"};
    static constexpr int kBurstSteps = 22;  // one a frame

    // --- settings, set by the scene before activation ---
    // Required: the run's flags and level, and the enemy templates.
    engine::Ref<core::PopupState> popupManager;          // isReplay
    const core::PlayerStatsSO* playerStats = nullptr;  // playerLevel
    engine::Ref<core::GameManager> gameManager;          // isGameOver, isFinishGame, Mode
    std::vector<const engine::Prefab*> enemyPrefabs;   // index = level
    // Optional: no sign shows when unset; without points nothing spawns (said once).
    engine::GameObject* PopupWarning = nullptr;        // shown while an event warns
    std::vector<engine::GameObject*> listSpawnPoint;   // only their world positions count
    // Each band's pause after its spawn step, game seconds.
    float DownTo_5_7_Repeat = 0.f;
    float DownTo_3_4_Repeat = 0.f;
    float DownTo_1_2_Repeat = 0.f;
    float SameLevelRepeat = 0.f;
    float UpTo_1_2_Repeat = 0.f;
    float UpTo_3_4_Repeat = 0.f;
    float UpTo_5_7_Repeat = 0.f;
    // Each band's chance (0..1) that a spawn step spawns.
    float DownTo_5_7_Rate = 0.f;
    float DownTo_3_4_Rate = 0.f;
    float DownTo_1_2_Rate = 0.f;
    float sameLevelRate = 0.f;
    float UpTo_1_2_Rate = 0.f;
    float UpTo_3_4_Rate = 0.f;
    float UpTo_5_7_Rate = 0.f;

    // --- run-time scratch values, shared by every routine ---
    engine::Vec2 randomPosSameLevel{};
    engine::Vec2 DownTo_5_7_Pos{};
    engine::Vec2 DownTo_3_4_Pos{};
    engine::Vec2 DownTo_1_2_Pos{};
    engine::Vec2 UpTo_1_2_Pos{};
    engine::Vec2 UpTo_3_4_Pos{};
    engine::Vec2 GreaterThan5_Pos{};
    float quaternion = 0.f;     // rotation of every spawned enemy, degrees
    bool isEventSpawn = false;  // the warning sign is shown
    std::int32_t sameLevel = 0;
    float randomChange = 0.f;
    float minRate = 0.f;
    float maxRate = 1.f;
    std::int32_t randomLevel = 0;
    std::int32_t totalLevel = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Restarts the seven level bands, each at the start of its cycle.
    void SpawnRepeating();
    /// Stops every routine of the director, then starts the event chain.
    void StartEventCoroutine();

    // The event routines; each starts the next by name.
    [[nodiscard]] engine::Routine EventSpawn1St();
    [[nodiscard]] engine::Routine EventSpawn2nd();
    [[nodiscard]] engine::Routine EventSpawn3rd();
    [[nodiscard]] engine::Routine EventSpawn4th();

  private:
    using Step = void (EnemySpawner::*)();
    struct Band {
        std::string_view name;
        float leadIn;  // game seconds; negative: the end of the frame
        Step position;
        Step spawn;
        float EnemySpawner::*pause;
    };
    struct Event {
        float leadTime;
        const char* logLine;
        std::string_view burst;
        float quietGap;
        std::string_view next;
    };

    [[nodiscard]] engine::Routine BandCycle(Band band);
    [[nodiscard]] engine::Routine EventRoutine(Event event);
    [[nodiscard]] engine::Routine EvSpawn();
    void StartEvent(std::string_view name);
    void BurstStep(int step);
    void StopBands();
    void ShowWarningSign();
    void HideWarningSign();
    void RunEndCheck();

    [[nodiscard]] engine::Vec2 PickSpawnPoint(engine::Vec2 current);
    void SpawnLevel(std::int32_t level, engine::Vec2 at);
    [[nodiscard]] float Roll();
    [[nodiscard]] std::int32_t PlayerLevel() const;
    [[nodiscard]] std::int32_t Mode() const;
    void DownwardSpawn(int offsetMin, int offsetMax, float chance, engine::Vec2 at);
    void UpwardSpawn(int offsetMin, int offsetMax, float chance, engine::Vec2 at);
    void EventUpSpawn(int offsetMin, int offsetMax, engine::Vec2 at);

    // Position steps.
    void R_DownTo_5_7_Pos();
    void R_DownTo_3_4_Pos();
    void R_DownTo_1_2_Pos();
    void SameLevelPos();
    void R_UpTo_1_2_Pos();
    void R_UpTo_3_4_Pos();
    void R_UpTO_5_7_Pos();
    // Band spawn steps.
    void R_DownTo_5_7_Spawn();
    void R_DownTo_3_4_Spawn();
    void R_DownTo_1_2_Spawn();
    void SameLevelSpawn();
    void R_UpTo_1_2_Spawn();
    void R_UpTo_3_4_Spawn();
    void R_UpTo_5_7_Spawn();
    // Event spawn steps.
    void EvSpawnDown1_2();
    void EvSpawnSameLevel();
    void EvSpawnUp1_2();
    void EvSpawnUp3_4();

    bool activatedBefore_ = false;
    bool warnedNoSpawnPoint_ = false;
};

}  // namespace world
