#pragma once
// The spawn director: timed bands of enemies around the player's level and periodic
// event waves, stopped when the run is over.
#include "engine/Component.h"

namespace world {

class EnemySpawner final : public engine::Component {
  public:
    static inline EnemySpawner* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Restarts the seven level bands, each at the start of its cycle.
    void SpawnRepeating();
    /// Stops every routine of the director, then starts the event chain.
    void StartEventCoroutine();
};

}  // namespace world
