// The run's opening: the prize wheel, its reward popup, and the three ways into play
// (reward confirmed, reward skipped, wheel declined).
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "core/Records.h"
#include "core/ServiceRequests.h"
#include "core/StageController.h"
#include "core/UpdateExp.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "platform/files/SaveStore.h"
#include "platform/packages/SpinWheel.h"
#include "player/IconPlayerChange.h"
#include "player/PlayerSpawn.h"
#include "ui/Feedback.h"
#include "ui/PopupManager.h"
#include "world/EnemySpawner.h"
#include "world/ItemController.h"

namespace ui {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr const char* kSpinNoThankCountKey = "spinNoThankCount";
constexpr const char* kRewardPlacement = "Reward_Spin";
constexpr const char* kSkipRewardPlacement = "Skip_Reward_Spin";
constexpr const char* kSkipSpinPlacement = "Skip_Spin";
}  // namespace

// Shows the wheel while isSpin holds and hides it otherwise, so clearing isSpin is how the other
// methods retire it. Resetting isReplay here makes NextClicked leave through BackToMenu instead of
// reloading the scene.
void PopupManager::PopupSpin() {
    if (!isSpin) {
        Hide(Popup::Wheel);
        return;
    }
    PopupShowTrue();
    isReplay = false;
    Show(Popup::Wheel);
}

// The wait runs on the game clock, so a frozen time scale holds the button back too.
engine::Routine PopupManager::DelayNoThanks() {
    co_await engine::WaitSeconds{noThanksDelaySeconds};
    if (NoThanksButtonGO != nullptr) NoThanksButtonGO->SetActive(true);
}

void PopupManager::SpinClicked() {
    // One spin per scene: the button stays disabled for the rest of it.
    if (SpinButton != nullptr) SpinButton->interactable = false;
    feedback::ButtonPress();
    // The pending delay has to stop before the button is hidden, or it would switch the button on
    // again while the wheel turns.
    StopCoroutine(delayNoThanks_);
    if (NoThanksButtonGO != nullptr) NoThanksButtonGO->SetActive(false);
    if (prizeWheel != nullptr)
        (void)prizeWheel->Spin([this](const platform::WheelPiece& piece) { SpinEnded(piece); });
    // LogWin subtracts this from the game clock to report the run's length, so the time spent
    // before the spin is not counted.
    timeStartGame_ = static_cast<float>(world().time());
    if (auto* analytics = core::AnalyticsManager::Instance())
        analytics->LogLevelStartNoParamEvent();
    engine::log::Info("LOG START LEVEL " + std::to_string(playerStats->playerLevel));
}

// Schedules two steps after the same delay: clearing isSpin, which lets PopupSpin hide the wheel,
// and opening the reward popup. The reward itself is set at once, well before ConfirmReward can
// read it. A piece with amount 3 gives a reward of 2, which takes playerLevel from 0 to 2,
// reported elsewhere as level 3.
void PopupManager::SpinEnded(const platform::WheelPiece& piece) {
    Invoke(
        "DelayPopup", [this] { DelayPopup(); }, rewardDelaySeconds);
    // A piece offers a starting level counted from 1; the reward is the levels it adds.
    reward = piece.amount - 1;
    Invoke(
        "ShowReward", [this] { ShowReward(); }, rewardDelaySeconds);
}

void PopupManager::DelayPopup() {
    isSpin = false;
}

void PopupManager::ShowReward() {
    PopupShowTrue();
    feedback::Stop(platform::Sound::Warning_Sfx);
    Show(Popup::Reward);
}

// Changes nothing by itself: without a granted reward the popup stays up and the player can still
// skip.
void PopupManager::AdsRewardButton() {
    feedback::ButtonPress();
    core::RequestRewarded(
        [self = engine::Ref<PopupManager>(this)] {
            if (self) self->ConfirmReward();
        },
        kRewardPlacement);
}

void PopupManager::ConfirmReward() {
    time = timeDefault;
    // The level must rise before the calls below, because the stage, the icon and the camera are
    // all handed the new value.
    playerStats->playerLevel += reward;
    engine::log::Info("Level : " + std::to_string(playerStats->playerLevel));
    if (stageController != nullptr) stageController->LevelUp(playerStats->playerLevel);
    if (updateEXP != nullptr) updateEXP->LevelUp();
    SpawnForPlay();
    if (iconChange != nullptr) iconChange->ChangeImage(playerStats->playerLevel);
    gameManager->CameraSwitch(playerStats->playerLevel);
    ShowTut();
    Hide(Popup::Reward);
    gameManager->isPlaying = true;
    PopupShowFalse();
}

// Starts play at the unchanged level: the stored reward is never added. The wheel flag is cleared
// again here, and HideReward ends the popup state only after the spawns are done.
void PopupManager::SkipRewardClicked() {
    feedback::ButtonPress();
    core::RequestInterstitial(kSkipRewardPlacement, false);
    time = kInfinity;
    isSpin = false;
    isPopupShow = true;
    SpawnForPlay();
    ShowTut();
    HideReward();
    time = timeDefault;
    // playerLevel counts from 0, so a run at level 0 is logged as "1".
    const std::string level = std::to_string(playerStats->playerLevel + 1);
    if (auto* analytics = core::AnalyticsManager::Instance()) analytics->LogLevelUpEvent(level);
    engine::log::Info("Level Up :" + level);
}

// Also closes the declined-wheel path, where no reward popup was opened; there it matters for
// setting isPlaying.
void PopupManager::HideReward() {
    Hide(Popup::Reward);
    gameManager->isPlaying = true;
    PopupShowFalse();
}

void PopupManager::NoThanksClicked() {
    const std::int32_t count = spinNoThankCount;
    feedback::ButtonPress();
    Hide(Popup::Wheel);
    if (prizeWheel != nullptr) prizeWheel->gameObject().SetActive(false);
    isSpin = false;
    PopupShowFalse();
    // Compares the count from before this decline. With freeWheelDeclines at 2, the declines made
    // at counts 0 and 1 ask for no ad, and the one at count 2 is the first that does.
    if (count >= freeWheelDeclines) core::RequestInterstitial(kSkipSpinPlacement, false);
    SpawnForPlay();
    ShowTut();
    HideReward();
    spinNoThankCount = count + 1;
    if (auto* store = platform::SaveStore::Instance())
        store->SetInt(kSpinNoThankCountKey, spinNoThankCount);
    time = timeDefault;
}

// Shared by all three ways into play and called before isPlaying is set. A missing player spawner
// is logged as an error, yet enemies and items still start.
void PopupManager::SpawnForPlay() {
    // The scene's hook comes first: the enemy event chain must run before the bands
    // start, or it would hold them back.
    if (onPlayBegins) onPlayBegins();
    if (playerSpawn != nullptr)
        playerSpawn->SpawnPlayer();
    else
        engine::log::Error("Popups: play begins without a player spawner");
    if (enemySpawner != nullptr) enemySpawner->SpawnRepeating();
    if (itemController != nullptr) itemController->Spawn();
}

}  // namespace ui
