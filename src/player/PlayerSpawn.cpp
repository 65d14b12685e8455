/*
 * Puts the dinosaur of a given level into the arena, at this component's own position and through
 * the object pool. SpawnPlayer and StackSpawn both go through SpawnLevel, which refuses a level
 * without a template. The first instance to wake becomes the shared Instance.
 */
#include "player/PlayerSpawn.h"

#include <string>

#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "player/PlayerManager.h"

namespace player {

namespace {
constexpr float kNoRotation = 0.f;
constexpr const char* kAppearFx = "Fx_appear";
}  // namespace

void PlayerSpawn::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning("Player: a second PlayerSpawn on '" + gameObject().name() +
                             "' is ignored");
        return;
    }
    Instance = this;
    engine::ExpectSetting(playerStats, "the player spawner needs the shared player record");
    engine::Expect(spawnList.size() == static_cast<std::size_t>(core::kLevelCount),
                   "the player spawner needs a template for every level");
}

void PlayerSpawn::OnEnable() {
    startGameFX = world().resources().Load(kAppearFx);
}

void PlayerSpawn::OnDestroy() {
    // A rejected duplicate also ends here and must not clear the reference to the spawner in use.
    if (Instance == this) Instance = nullptr;
}

void PlayerSpawn::SpawnPlayer() {
    // The effect plays only after a successful spawn, so a missing template leaves no effect
    // without a dinosaur.
    if (!playerStats || !SpawnLevel(playerStats->playerLevel)) return;
    if (startGameFX) world().Instantiate(*startGameFX, transform().position());
}

void PlayerSpawn::HomeButton() {
    // The template itself cannot go to the pool: the live player object of it does.
    PlayerManager* player = PlayerManager::Instance;
    if (!player) return;
    engine::GameObject& object = player->gameObject();
    if (!object.destroyed() && object.activeInHierarchy()) world().pool().Return(object);
}

void PlayerSpawn::StackSpawn() {
    // The sum is not capped: past the end of the list, SpawnLevel warns and nothing spawns.
    if (playerStats) static_cast<void>(SpawnLevel(playerStats->playerLevel + kStackLevels));
}

bool PlayerSpawn::SpawnLevel(std::int32_t level) {
    // The range tests run before the indexing. With 19 entries, level 18 is the last accepted and
    // 19 is refused.
    if (level < 0 || static_cast<std::size_t>(level) >= spawnList.size() || !spawnList[level]) {
        engine::log::Warning("Player: no player template for level " + std::to_string(level));
        return false;
    }
    world().pool().Spawn(*spawnList[level], transform().position(), kNoRotation);
    return true;
}

}  // namespace player
