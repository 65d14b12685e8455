// Damage from bigger dinosaurs, the short protections, death, and the player object's
// removal when the run is left or over.
#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/Threat.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "player/DinoShake.h"
#include "player/HealthBarShake.h"
#include "player/PlayerManager.h"
#include "player/PlayerSpawn.h"

namespace player {

namespace {
using core::kDeadlyGap;  // levels above the player that kill at once
constexpr std::int32_t kHeavyGap = core::kHeavyBiteGap;
constexpr std::int32_t kLightGap = core::kLightBiteGap;
constexpr int kFlickerCount = 5;
}  // namespace

void PlayerManager::CheckGetDamage(const core::GetEnemyStats& enemy) {
    core::PlayerStatsSO& stats = *playerStats;
    const std::int32_t gap = enemy.EnemyStats().Level - stats.playerLevel;
    if (gap >= kDeadlyGap) {
        HurtReaction();
        stats.health -= kDeadlyGap;
        PlaySound(platform::Sound::Bite_sfx);
        PlayHaptic(platform::HapticPreset::LightImpact);
        gameManager->isDeadScene = true;
    } else if (gap == kHeavyGap || gap == kLightGap) {
        HurtReaction();
        stats.health -= gap;
        PlayHaptic(platform::HapticPreset::LightImpact);
        PlaySound(platform::Sound::Bite_sfx);
    }
    if (stats.health <= defaultValue) {
        PlayHaptic(platform::HapticPreset::MediumImpact);
        stats.health = defaultValue;
        PlaySound(platform::Sound::Bite_sfx);
        gameManager->isDeadScene = true;
    }
    Invoke(
        "ClearGetDamage", [this] { isGetDamage = false; }, damageFlagSeconds);
    if (gameManager->isDeadScene) StartCoroutine(GameOver(), "GameOver");
}

void PlayerManager::HurtReaction() {
    isGetDamage = true;  // this contact brings no EXP light ball
    Iframe();
    if (healthBarShake) healthBarShake->ShakeHealthBarPos();
    if (dinoShake) {
        dinoShake->ShakeDinoPos();
        dinoShake->Flicker(kFlickerCount);
    }
    if (healthBarShake) healthBarShake->Flicker(kFlickerCount);
}

void PlayerManager::Iframe() {
    SetColliderOn(false);
    Invoke(
        "EndIframe", [this] { SetColliderOn(true); }, hitProtectSeconds);
}

void PlayerManager::DelayReviveButton() {
    // A revive raises this in the frame the object is made, before its own start.
    if (!boxCollider) FindParts();
    StartCoroutine(DelayRevive(), "DelayRevive");
}

engine::Routine PlayerManager::DelayRevive() {
    if (dinoShake) dinoShake->Flicker(kFlickerCount);
    SetColliderOn(false);
    // Ends with this object: swapped out meanwhile, it stays untouchable in the pool.
    co_await engine::WaitSeconds{reviveProtectSeconds};
    SetColliderOn(true);
}

engine::Routine PlayerManager::GameOver() {
    co_await engine::EndOfFrame{};
    world().pool().Return(gameObject());
}

void PlayerManager::RemoveOnBackToMenu() {
    if (!gameManager->isBackToMenu) return;
    engine::GameObject& self = gameObject();
    world().pool().Return(self);
    // Pooled objects outlive the scene: destroying the waiting ones of this kind is what
    // clears them (this object included).
    for (const engine::Prefab* prefab : playerSpawn->spawnList) {
        if (prefab && prefab->name == self.name()) {
            world().pool().DestroyWaiting(*prefab);
            return;
        }
    }
    world().Destroy(self);
}

void PlayerManager::RemoveOnGameOver() {
    if (gameManager->isGameOver) world().pool().Return(gameObject());
}

void PlayerManager::FinishGame() {
    if (gameManager) gameManager->isFinishGame = true;
}

void PlayerManager::boolFinishGame() {
    if (gameManager) gameManager->isFinishGame = true;
}

void PlayerManager::SetColliderOn(bool on) const {
    if (boxCollider) boxCollider->SetEnabled(on);
}

}  // namespace player
