/*
 * Registers a single item spawner and, once Spawn is called, brings in random items on a repeating
 * schedule. Spawn draws the delay and the interval once; at each due time RandomPos stores a
 * point's position and SpawnObj takes an item from the pool there.
 */
#include "world/ItemController.h"

#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace world {

namespace {
constexpr float kIdentityRotation = 0.f;
}  // namespace

void ItemController::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning("ItemController: a second item spawner was created; the first stays");
        return;
    }
    Instance = this;
}

void ItemController::OnDestroy() {
    // Only the registered spawner clears the entry, so destroying a duplicate leaves the first in
    // place.
    if (Instance == this) Instance = nullptr;
}

void ItemController::Spawn() {
    engine::Expect(!itemPrefabs.empty(), "the item spawner needs at least one item kind");
    engine::Expect(!listSpawnPoint.empty(), "the item spawner needs a spawn point");
    // Each minimum must be strictly lower, because the maximum itself is never drawn: 5 and 6
    // always give 5.
    engine::Expect(firstSpawnMinSeconds < firstSpawnMaxSeconds && repeatMinSeconds < repeatMaxSeconds,
                   "the item spawner needs its spawn times");
    engine::Random& random = world().random();
    // Draws of 5 and 10 bring items at 5, 15 and 25 seconds; the interval is not drawn again
    // between items.
    spawnTimeStart = static_cast<float>(random.Range(firstSpawnMinSeconds, firstSpawnMaxSeconds));
    spawnTimeRepeat = static_cast<float>(random.Range(repeatMinSeconds, repeatMaxSeconds));
    quaternion = kIdentityRotation;
    // One repeating call for both steps keeps RandomPos before SpawnObj at every due time.
    InvokeRepeating(
        "SpawnItem",
        [this] {
            RandomPos();
            SpawnObj();
        },
        spawnTimeStart, spawnTimeRepeat);
}

void ItemController::RandomPos() {
    const int count = static_cast<int>(listSpawnPoint.size());
    if (count == 0) return;  // a scene without spawn points keeps the last position
    const auto i = static_cast<std::size_t>(world().random().Range(0, count));
    randomPos = listSpawnPoint[i]->transform().position();
}

void ItemController::SpawnObj() {
    const int count = static_cast<int>(itemPrefabs.size());
    if (count == 0) return;
    const auto i = static_cast<std::size_t>(world().random().Range(0, count));
    world().pool().Spawn(*itemPrefabs[i], randomPos, quaternion);
}

}  // namespace world
