// The run's in-play popups: the breakthrough after each level-up, the mode choice, and
// the win with its end screen.
#include <cstdint>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/Records.h"
#include "core/ServiceRequests.h"
#include "core/RunMode.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "player/IconPlayerChange.h"
#include "ui/Feedback.h"
#include "ui/PopupManager.h"

namespace ui {

namespace {
constexpr const char* kTakePlacement = "Breakthrough_Button";
constexpr const char* kDeclinePlacement = "Skip_Breakthrough";
}  // namespace

void PopupManager::PopupBreakthrough() {
    if (!gameManager->isLevelUp || gameManager->isDeadScene) {
        Hide(Popup::Breakthrough);
        return;
    }
    PopupShowTrue();
    world().SetTimeScale(0.f);
    feedback::Stop(platform::Sound::Warning_Sfx);
    DropOffers();  // a pick-up in the frame of the level-up: one decision at a time
    Show(Popup::Breakthrough);
}

void PopupManager::BreakthroughAdsButton() {
    feedback::ButtonPress();
    // The reward may come after this scene is gone; only the live controller takes it.
    core::RequestRewarded(
        [self = engine::Ref<PopupManager>(this)] {
            if (self) self->BreakthroughButton();
        },
        kTakePlacement);
}

void PopupManager::BreakthroughButton() {
    PopupShowFalse();
    isBreakthrough = true;
    Hide(Popup::Breakthrough);
    if (iconChange != nullptr) iconChange->ChangeImageBreakthrough();
    CloseBreakthrough();
}

void PopupManager::BreakthroughCloseButton() {
    feedback::ButtonPress();
    core::RequestInterstitial(kDeclinePlacement, false);
    SkipBreakthroughButton();
}

void PopupManager::SkipBreakthroughButton() {
    PopupShowFalse();
    isNotBreakthrough = true;
    Hide(Popup::Breakthrough);
    if (iconChange != nullptr) iconChange->ChangeImage(playerStats->playerLevel);
    CloseBreakthrough();
}

void PopupManager::CloseBreakthrough() {
    gameManager->isLevelUp = false;
    world().SetTimeScale(1.f);
    time = timeDefault;
    OnChange.Raise();
    OnAfterLevelUp.Raise();
    CheckEndGame();
}

void PopupManager::ShowPopupChooseMode() {
    if (playerStats->playerLevel < core::kChooseModeLevel ||
        !core::IsMode(gameManager->Mode, core::RunMode::Opening) ||
        gameManager->stackExpCount != 0)
        return;
    // One decision at a time: death, the breakthrough, an offer or the end come first;
    // the choice follows when they are settled (after a revive, say).
    if (RunDecisionPending() || IsShowing(Popup::EndScreen) || IsShowing(Popup::BombOffer) ||
        IsShowing(Popup::DoubleOffer) || IsShowing(Popup::StackOffer))
        return;
    PopupShowTrue();
    Show(Popup::ChooseMode);
    feedback::StopIfPlaying(platform::Sound::Warning_Sfx);
    world().SetTimeScale(0.f);
}

void PopupManager::NormalModeAdsButton() {
    feedback::ButtonPress();
    NormalMode();
}

void PopupManager::HardModeAdsButton() {
    feedback::ButtonPress();
    HardMode();
}

void PopupManager::NormalMode() {
    ChooseMode(core::ModeValue(core::RunMode::Normal));
}

void PopupManager::HardMode() {
    ChooseMode(core::ModeValue(core::RunMode::Hard));
}

void PopupManager::ChooseMode(std::int32_t mode) {
    gameManager->Mode = mode;
    world().SetTimeScale(1.f);
    Hide(Popup::ChooseMode);
    PopupShowFalse();
}

void PopupManager::EnoughLevel() {
    CheckEndGame();
}

void PopupManager::CheckEndGame() {
    // The opening mode cannot be won: the choice comes first.
    const std::optional<std::int32_t> threshold = core::WinLevel(gameManager->Mode);
    if (!threshold || playerStats->playerLevel < *threshold) return;
    gameManager->isFinishGame = true;
    if (_isLogWin) return;
    _isLogWin = true;
    LogWin();
}

void PopupManager::LogWin() {
    engine::log::Info("LOG WIN LEVEL " + std::to_string(playerStats->currentPlayerLevel));
    // Game-clock seconds: time spent frozen behind popups does not count.
    const auto seconds = static_cast<std::int64_t>(world().time() - timeStartGame_);
    const std::string level = std::to_string(playerStats->playerLevel + 1);
    if (auto* analytics = core::AnalyticsManager::Instance()) {
        analytics->LogLevelCompleteEvent(level, std::to_string(seconds));
        analytics->SetUserproperties("level", level);
    }
}

void PopupManager::FinishGame() {
    if (!gameManager->isFinishGame) return;
    world().SetTimeScale(1.f);
    feedback::StopIfPlaying(platform::Sound::Warning_Sfx);
    HideIfShowing(Popup::Breakthrough);
    Hide(Popup::Tutorial);
    HideIfShowing(Popup::Dead);
    HideIfShowing(Popup::Pause);
    HideIfShowing(Popup::Extra);
    HideIfShowing(Popup::ChooseMode);
    DropOffers();
    PopupShowTrue();
    Show(Popup::EndScreen);
}

}  // namespace ui
