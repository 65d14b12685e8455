// Growth: eating enemies for EXP, the level-up, and the breakthrough choice's outcome.
#include <string>

#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/LevelJumps.h"
#include "core/PopupState.h"
#include "core/StageController.h"
#include "core/UpdateExp.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "player/PlayerManager.h"

namespace player {

namespace {
constexpr float kXpSoundDelaySeconds = 0.4f;  // game time after a meal
constexpr float kLevelUpDelaySeconds = 0.2f;  // game time from full EXP to the level-up
constexpr float kNextFrame = 0.f;             // a delayed call without delay
constexpr float kLevelUpFxRise = 0.5f;        // world units above the player
using core::kBreakthroughLevels;
}  // namespace

void PlayerManager::ColliderBehaviour(engine::Collider2D& other) {
    if (!isPlaying || isLevelUp) return;
    const core::GetEnemyStats* enemy = EnemyOf(other);
    if (!enemy) return;
    engine::log::Info("Lv : " + std::to_string(playerStats->playerLevel));
    PlusExp(*enemy);
    CheckGetDamage(*enemy);
    if (!isGetDamage && expTrailFX) world().Instantiate(*expTrailFX, transform().position());
    if (!gameManager->isStackExp) CheckLevelUp();
}

void PlayerManager::PlusExp(const core::GetEnemyStats& enemy) {
    const core::EnemyStatsSO& stats = enemy.EnemyStats();
    if (stats.Level > playerStats->playerLevel) return;
    OnCombo.Raise();
    PlaySound(platform::Sound::Bite_dino);
    const std::int32_t exp = gameManager->isDoubleExp ? stats.Exp * doubleExp : stats.Exp;
    playerStats->playerExp += exp;
    playerStats->playerExpTotal += exp;
    Invoke(
        "XpSound", [] { PlaySound(platform::Sound::XP_sfx); }, kXpSoundDelaySeconds);
}

void PlayerManager::CheckLevelUp() {
    if (playerStats->playerExp < stageController->requiredExp) return;
    // The lock makes this object ignore further contacts, so one level-up is scheduled.
    isLevelUp = true;
    Invoke(
        "PlayerLevelUp", [this] { PlayerLevelUp(); }, kLevelUpDelaySeconds);
}

void PlayerManager::PlayerLevelUp() {
    if (!OnStage()) {
        // The giant took over in the meantime; its payout settles the full EXP bar.
        isLevelUp = false;
        return;
    }
    core::PlayerStatsSO& stats = *playerStats;
    stats.playerLevel += 1;
    const engine::Vec2 position = transform().position();
    const std::int32_t level = stats.playerLevel;
    const bool atOrPastTop = level >= ModeTopLevel();
    if (atOrPastTop) PlaySound(platform::Sound::sfx_MaxLevel);
    if (level == ModeTopLevel()) {
        // The top level comes without a popup: the bigger dinosaur simply goes on.
        PlaySound(platform::Sound::levelup);
        PlaySound(platform::Sound::Roar);
        PlayHaptic(platform::HapticPreset::LightImpact);
        SwapTo(level);
        stats.playerExp = defaultValue;
        AdvanceStage(level);
        return;
    }
    core::GameManager* run = gameManager;
    Invoke(
        "LevelUpPopup", [run] { run->isLevelUp = true; }, kNextFrame);
    SpawnLevelUpFx(position + engine::Vec2{0.f, kLevelUpFxRise});
    stats.playerExp = defaultValue;  // EXP beyond the requirement is lost
    PlaySound(platform::Sound::levelup);
    PlaySound(platform::Sound::Roar);
    PlayHaptic(platform::HapticPreset::LightImpact);
    if (atOrPastTop) PlaySound(platform::Sound::sfx_MaxLevel);
    // The stage table waits for the breakthrough choice; this object keeps its lock.
    SwapTo(level);
}

void PlayerManager::BreakThrough() {
    if (!popupManager->isBreakthrough) return;
    bool capped = false;
    const std::int32_t level = CapToMode(playerStats->playerLevel + kBreakthroughLevels, capped);
    playerStats->playerLevel = level;
    AdvanceStage(level);
    gameManager->isLevelUp = false;
    isLevelUp = false;
    if (capped) PlaySound(platform::Sound::sfx_MaxLevel);
    SwapTo(level);
    popupManager->isBreakthrough = false;
    popupManager->isNotBreakthrough = false;
}

void PlayerManager::DontBreakThrough() {
    if (!popupManager->isNotBreakthrough) return;
    bool capped = false;
    const std::int32_t level = CapToMode(playerStats->playerLevel, capped);
    playerStats->playerLevel = level;
    AdvanceStage(level);
    gameManager->isLevelUp = false;
    isLevelUp = false;
    if (capped) PlaySound(platform::Sound::sfx_MaxLevel);
    // No swap: the new level's object is already in place.
    popupManager->isBreakthrough = false;
    popupManager->isNotBreakthrough = false;
}

void PlayerManager::AdvanceStage(std::int32_t level) {
    stageController->LevelUp(level);
    updateExp->LevelUp();
    gameManager->CameraSwitch(level);
}

}  // namespace player
