#include "world/EnemySpawner.h"

#include "engine/Log.h"

namespace world {

void EnemySpawner::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning("EnemySpawner: a second spawner was created; the first stays");
        return;
    }
    Instance = this;
}

void EnemySpawner::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void EnemySpawner::SpawnRepeating() {}

void EnemySpawner::StartEventCoroutine() {}

}  // namespace world
