// The stacked-EXP giant phase: the giant start, the giant's meals, the level-by-level
// payout of the banked EXP and the restore, driven by GameManager.stackExpCount.
#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/LevelJumps.h"
#include "core/StageController.h"
#include "core/UpdateExp.h"
#include "core/RunMode.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/World.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"

namespace player {

namespace {
using core::kGiantLevels;
constexpr int kMaxPayoutPasses = 10;

// Phases of GameManager.stackExpCount.
enum Phase : std::int32_t {
    kNormal = 0,
    kOfferTaken = 1,
    kGiant = 2,
    kTimerOver = 3,
    kPaidOut = 4,
};
}  // namespace

void PlayerManager::StackExpMachine() {
    core::GameManager& run = *gameManager;
    // Tested in this order, so a step that advances the counter lets the next one act in
    // the same frame (the payout and the restore come together).
    if (run.stackExpCount == kNormal) isPlaying = true;
    if (run.stackExpCount == kOfferTaken && run.isStackExp) StackExpActive();
    if (run.stackExpCount == kGiant) isPlaying = false;
    if (run.stackExpCount == kTimerOver && !run.isStackExp)
        StartCoroutine(StackExpCalculator(), "StackExpCalculator");
    if (run.stackExpCount == kPaidOut) StackExpExpired();
}

void PlayerManager::StackExpBuff(engine::Collider2D& other) {
    if (isPlaying || isLevelUp) return;
    const core::GetEnemyStats* enemy = EnemyOf(other);
    if (!enemy) return;
    const core::EnemyStatsSO& stats = enemy->EnemyStats();
    // The giant banks instead of growing, and takes no damage.
    if (playerStats->playerLevel >= stats.Level)
        stackExpHolder += gameManager->isDoubleExp ? stats.Exp * doubleExp : stats.Exp;
    PlaySound(platform::Sound::Bite_dino);
}

void PlayerManager::StackExpActive() {
    if (!Ready() || !(gameManager->StackExpTime > 0.f)) return;
    core::PlayerStatsSO& stats = *playerStats;
    stats.currentPlayerLevel = stats.playerLevel;
    isPlaying = false;
    engine::log::Info("Current Level" + std::to_string(stats.currentPlayerLevel));
    // Even the opening mode's giant stops at the normal mode's top level.
    const std::int32_t giantTop = core::IsMode(gameManager->Mode, core::RunMode::Hard)
                                      ? core::kHardTopLevel
                                      : core::kNormalTopLevel;
    stats.playerLevel = std::min(stats.playerLevel + kGiantLevels, giantTop);
    gameManager->CameraSwitch(stats.playerLevel);
    if (playerController) playerController->Standing();
    // The holder is not cleared: each giant object keeps what its last payout left.
    SwapTo(stats.playerLevel);
    gameManager->stackExpCount += 1;
}

engine::Routine PlayerManager::StackExpCalculator() {
    tempLevel = playerStats->currentPlayerLevel;
    isNotHaveExpWhenStack = stackExpHolder == defaultValue;
    if (!isNotHaveExpWhenStack) {
        for (int pass = 0; pass < kMaxPayoutPasses; ++pass)
            if (PayOutPass()) break;
    }
    gameManager->stackExpCount += 1;
    co_return;
}

bool PlayerManager::PayOutPass() {
    core::PlayerStatsSO& stats = *playerStats;
    engine::log::Info(std::to_string(stackExpHolder));
    expNeed = stageController->requiredExp - stats.playerExp;
    engine::log::Info("ExpNeed" + std::to_string(expNeed));
    if (stackExpHolder > defaultValue) stackExpTemp = stackExpHolder;
    stackExpHolder -= expNeed;
    engine::log::Info("StackExepHolder After Minus " + std::to_string(stackExpHolder));
    if (stackExpHolder <= defaultValue) {
        stats.playerExp += stackExpTemp;
        stats.playerExpTotal += stackExpTemp;
        stackExpTemp = defaultValue;
        return true;
    }
    stats.playerExp += expNeed;
    stats.playerExpTotal += expNeed;
    if (stats.playerExp == stageController->requiredExp) PayOutLevel();
    return false;
}

void PlayerManager::PayOutLevel() {
    tempLevel += 1;
    const std::int32_t top = ModeTopLevel();
    if (tempLevel >= top) {
        // At the mode's top the holder empties; the next pass settles with the last
        // positive holder the payout saw.
        stageController->LevelUp(top);
        stackExpHolder = defaultValue;
    } else {
        stageController->LevelUp(tempLevel);
    }
    playerStats->playerExp = defaultValue;
}

void PlayerManager::StackExpExpired() {
    if (!Ready()) return;
    core::PlayerStatsSO& stats = *playerStats;
    engine::log::Info(std::to_string(stackExpHolder));
    const engine::Vec2 position = transform().position();
    world().pool().Return(gameObject());
    if (isNotHaveExpWhenStack) {
        stats.playerLevel = stats.currentPlayerLevel;
        gameManager->CameraSwitch(stats.playerLevel);
        SpawnLevel(stats.playerLevel, position);
    } else {
        bool capped = false;
        stats.playerLevel = CapToMode(tempLevel, capped);
        if (capped) PlaySound(platform::Sound::sfx_MaxLevel);
        gameManager->CameraSwitch(stats.playerLevel);
        engine::log::Info("Current Level" + std::to_string(stats.playerLevel));
        stageController->LevelUp(stats.playerLevel);
        updateExp->LevelUp();
        // Also when the payout reached no new level.
        SpawnLevel(stats.playerLevel, position);
        SpawnLevelUpFx(position);
        PlaySound(platform::Sound::levelup);
    }
    gameManager->stackExpCount = kNormal;
    ProtectRestored();
}

void PlayerManager::ProtectRestored() {
    // The giant leaves the small dinosaur among what it was eating: every one of those is
    // now far bigger. It gets the moment of safety a revive gives, to get clear.
    PlayerManager* restored = Instance;
    if (restored && restored != this) restored->DelayReviveButton();
}

}  // namespace player
