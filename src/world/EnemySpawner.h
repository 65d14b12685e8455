#pragma once
// The spawn director: timed bands of enemies around the player's level and a chain of
// event waves (a warning sign, a siren and a burst, one enemy a frame), stopped when the
// run is over. Every band, burst frame and wave is a row of its table (SpawnTable.h).
// Levels and list indices are the same number: entry L of `enemyPrefabs` is the enemy kind
// of level L.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "world/SpawnTable.h"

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

    // --- settings, set by the scene before activation ---
    // Required: the run's flags and level, and the enemy templates.
    engine::Ref<core::PopupState> popupManager;          // isReplay
    const core::PlayerStatsSO* playerStats = nullptr;  // playerLevel
    engine::Ref<core::GameManager> gameManager;          // isGameOver, isFinishGame, Mode
    std::vector<const engine::Prefab*> enemyPrefabs;   // index = level
    // Optional: no sign shows when unset; without points nothing spawns (said once).
    engine::GameObject* PopupWarning = nullptr;        // shown while an event warns
    std::vector<engine::GameObject*> listSpawnPoint;   // only their world positions count
    /// The bands, the burst and the waves with their timings (required: at least one
    /// band and one wave).
    SpawnTable table;

    // --- run-time scratch values, shared by every routine ---
    std::vector<engine::Vec2> bandPositions;  // by band: the point its last pick took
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

    /// Restarts every band, each at the start of its cycle.
    void SpawnRepeating();
    /// Stops every routine of the director, then starts the event chain.
    void StartEventCoroutine();

    /// The routine names of the bands, the waves and the bursts, in table order.
    [[nodiscard]] std::vector<std::string> BandNames() const;
    [[nodiscard]] std::vector<std::string> EventNames() const;
    [[nodiscard]] std::vector<std::string> BurstNames() const { return table.BurstNames(); }

  private:
    [[nodiscard]] engine::Routine BandCycle(std::size_t band);
    [[nodiscard]] engine::Routine EventRoutine(std::size_t wave);
    [[nodiscard]] engine::Routine Burst();
    void StartEvent(std::size_t wave);
    void StopBands();
    void ShowWarningSign();
    void HideWarningSign();
    void RunEndCheck();

    /// A band's position step: a fresh spawn point into its position field.
    void PickPosition(std::size_t band);
    /// The level a rule asks for now (draws the offset when it has one).
    [[nodiscard]] std::int32_t LevelOf(const LevelRule& rule);
    [[nodiscard]] bool AllowedInMode(const LevelRule& rule, std::int32_t level) const;
    void BandSpawn(std::size_t band);
    void BurstSpawn(const BurstStep& step);
    void SpawnLevel(std::int32_t level, engine::Vec2 at);
    [[nodiscard]] float Roll();
    [[nodiscard]] std::int32_t PlayerLevel() const;
    [[nodiscard]] std::int32_t Mode() const;

    bool activatedBefore_ = false;
    bool warnedNoSpawnPoint_ = false;
};

}  // namespace world
