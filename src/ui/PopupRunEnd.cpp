// The run's end: the dead popup with its revive, the replay, and the end screen's next
// button with its three ways out.
#include <cstdint>
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "core/RatingPrompt.h"
#include "core/Records.h"
#include "core/ServiceRequests.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/files/SaveStore.h"
#include "player/PlayerManager.h"
#include "player/PlayerSpawn.h"
#include "ui/DeadTimePopup.h"
#include "ui/Feedback.h"
#include "ui/PopupManager.h"

namespace ui {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr const char* kHighLevelKey = "high_level";
constexpr const char* kRevivePlacement = "Revive_Button";
constexpr const char* kReplayPlacement = "Replay_Button";
constexpr const char* kEndGamePlacement = "End_Game";

/// True while the recorded player is there and not on its way out (it may outlive its
/// object: the handle then reads as null).
[[nodiscard]] bool IsLive(const player::PlayerManager* pm) {
    return pm != nullptr && !pm->gameObject().destroyed();
}
}  // namespace

void PopupManager::PopupDead() {
    if (IsShowing(Popup::EndScreen)) return;
    if (gameManager->isDeadScene) {
        PopupShowTrue();
        feedback::Stop(platform::Sound::Warning_Sfx);
        Show(Popup::Dead);
        DropOffers();
        HideIfShowing(Popup::Pause);
        HideIfShowing(Popup::ChooseMode);
        Hide(Popup::Tutorial);
        world().SetTimeScale(1.f);
        if (!_isLogFail) {
            _isLogFail = true;
            LogFirstFail();
        }
    }
    if (gameManager->isGameOver) {
        PopupShowTrue();
        feedback::StopIfPlaying(platform::Sound::Warning_Sfx);
        Hide(Popup::Dead);
        world().SetTimeScale(1.f);
        Show(Popup::EndScreen);
        HideDoubleFx();
    }
}

void PopupManager::LogFirstFail() {
    const std::int32_t level = playerStats->playerLevel;
    engine::log::Info("LOG FAIL " + std::to_string(level));
    auto* analytics = core::AnalyticsManager::Instance();
    const std::string shown = std::to_string(level + 1);
    if (analytics != nullptr) analytics->LogLevelFailEvent(shown);
    platform::SaveStore* store = platform::SaveStore::Instance();
    const std::int32_t best = store != nullptr ? store->GetInt(kHighLevelKey, zero) : zero;
    if (level <= best) return;
    // The store keeps the level counted from 0; the player property counts from 1.
    if (store != nullptr) store->SetInt(kHighLevelKey, level);
    if (analytics != nullptr) analytics->SetUserproperties("level", shown);
}

void PopupManager::ReviveAdsButton() {
    feedback::ButtonPress();
    core::RequestRewarded(
        [self = engine::Ref<PopupManager>(this)] {
            // The ring may run out while the video plays: a revive after the run ended
            // would bring the player back behind the end screen.
            if (!self) return;
            if (self->gameManager->isGameOver) {
                engine::log::Warning("Popups: the revive came after the run ended; ignored");
                return;
            }
            self->ReviveButton();
        },
        kRevivePlacement);
}

void PopupManager::ReviveButton() {
    PopupShowFalse();
    Hide(Popup::Dead);
    if (deadTimePopup != nullptr) deadTimePopup->ResetRing();
    gameManager->isDeadScene = false;
    playerStats->health = core::kFullHealth;
    const auto level = static_cast<std::size_t>(playerStats->playerLevel);
    if (playerSpawn != nullptr && level < playerSpawn->spawnList.size() &&
        playerSpawn->spawnList[level] != nullptr)
        world().pool().Spawn(*playerSpawn->spawnList[level], defaultPos, 0.f);
    else
        engine::log::Error("Popups: no player template for level " + std::to_string(level));
    if (startGameFX != nullptr)
        for (int i = 0; i < 2; ++i) world().Instantiate(*startGameFX, defaultPos);
    OnAfterRevive.Raise();
    // The player recorded at creation may be gone: then there is nothing to switch on.
    if (IsLive(playerManager) && playerManager->boxCollider != nullptr &&
        !playerManager->boxCollider->enabled())
        playerManager->boxCollider->SetEnabled(true);
}

void PopupManager::ReplayClicked() {
    core::RequestInterstitial(kReplayPlacement, false);
    feedback::LightHaptic();
    feedback::Play(platform::Sound::Button_sound);
    isReplay = true;
    HideDoubleFx();
    HideIfShowing(Popup::Extra);
    feedback::StopIfPlaying(platform::Sound::Warning_Sfx);
    gameManager->isFinishGame = false;
    gameManager->isDeadScene = false;
    Hide(Popup::Dead);
    world().SetTimeScale(1.f);
    time = kInfinity;
    Show(Popup::EndScreen);
}

void PopupManager::NextClicked() {
    world().SetTimeScale(1.f);
    gameManager->isGameOver = true;
    time = kInfinity;
    HideIfShowing(Popup::Extra);
    feedback::StopIfPlaying(platform::Sound::Warning_Sfx);
    // The prompt, when due, finishes the run itself.
    if (panelRating != nullptr && panelRating->ShowIfSatisfiedCondition(true)) return;
    if (isReplay) {
        HideIfShowing(Popup::Dead);
        core::RequestInterstitial(kEndGamePlacement, false);
        feedback::ButtonPress();
        PopupShowFalse();
        engine::SceneManager& scenes = world().scenes();
        (void)scenes.LoadScene(scenes.activeScene());
        return;
    }
    core::RequestInterstitial(kEndGamePlacement, false);
    gameManager->BackToMenu(false);
    HideIfShowing(Popup::Dead);
    feedback::ButtonPress();
    PopupShowFalse();
}

void PopupManager::HideDoubleFx() const {
    if (doubleFX != nullptr && doubleFX->activeInHierarchy()) doubleFX->SetActive(false);
}

}  // namespace ui
