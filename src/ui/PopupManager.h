#pragma once
// The one controller of every popup of a run. Each frame it decides from the run's flags
// which panels must show, freezes the game while a popup is up, runs the idle countdown
// that raises the pause popup, and keeps the moment the run began.
//
// core::PopupState::Instance is this object: the game rules below read its flags there.
#include <array>
#include <cstdint>
#include <functional>

#include "core/PopupState.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/PopupIndex.h"

namespace engine {
class Animator;
class Button;
class GameObject;
struct Prefab;
}  // namespace engine
namespace core {
class GameManager;
class RatingPrompt;
class StageController;
class UpdateExp;
struct PlayerStatsSO;
}  // namespace core
namespace player {
class IconPlayerChange;
class PlayerManager;
class PlayerSpawn;
}  // namespace player
namespace world {
class EnemySpawner;
class ItemController;
}  // namespace world
namespace platform {
class SpinWheel;
struct WheelPiece;
}  // namespace platform

namespace ui {

class DeadTimePopup;
class SettingController;

class PopupManager final : public core::PopupState {
  public:
    // Scene settings, set before the object is activated. Required:
    engine::Ref<core::GameManager> gameManager;
    core::PlayerStatsSO* playerStats = nullptr;
    engine::Ref<player::PlayerSpawn> playerSpawn;  // puts the player in when play begins
    /// The panels, by ui::Popup index; every entry must be set.
    std::array<engine::GameObject*, kPopupCount> popupList{};
    // Optional: each part of the run is skipped when its setting is unset.
    engine::Ref<world::EnemySpawner> enemySpawner;
    engine::Ref<world::ItemController> itemController;
    player::IconPlayerChange* iconChange = nullptr;
    engine::Ref<core::StageController> stageController;
    /// Set by the scene, then replaced by UpdateExp::Instance when the controller starts.
    engine::Ref<core::UpdateExp> updateEXP;
    core::RatingPrompt* panelRating = nullptr;  // the end-of-run rating prompt
    SettingController* settingController = nullptr;  // the settings panel; not used here
    /// PlayerManager::Instance when the controller is created (may be null).
    engine::Ref<player::PlayerManager> playerManager;
    engine::Button* SpinButton = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* NextButton = nullptr;
    engine::Button* ReplayButton = nullptr;
    engine::Button* NoThanksButton = nullptr;
    engine::GameObject* NoThanksButtonGO = nullptr;  // carries the wheel's no-thanks button
    engine::Animator* animator = nullptr;            // not used
    engine::GameObject* doubleFX = nullptr;          // the double-EXP glow
    platform::SpinWheel* prizeWheel = nullptr;       // the wheel of popup 3
    DeadTimePopup* deadTimePopup = nullptr;          // the dead popup's ring
    // Tuning (required; the data file's "prizeWheel").
    float noThanksDelaySeconds = 0.f;    // game seconds before the wheel may be declined
    float rewardDelaySeconds = 0.f;      // the stopped wheel stays in view this long
    std::int32_t freeWheelDeclines = 0;  // declines before each further one brings an ad
    /// Runs first whenever play begins (before the player, enemies and items are
    /// spawned); the scene starts the enemy event chain here. May be empty.
    std::function<void()> onPlayBegins;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Game-clock time (seconds) at which the run began.
    [[nodiscard]] float TimeStartGame() const { return timeStartGame_; }

    /// Counts the idle countdown down by the frame's scaled step; at zero, pauses.
    void PopupPauseStartTime();
    /// The pause popup's resume button: the 3-2-1-GO countdown then hands the game back.
    void Resume();
    /// The tutorial panel's close control.
    void HideTut();

    /// Play begins without the prize wheel (QA and tests): hides the wheel, spawns the
    /// player, shows the tutorial and starts the idle countdown. Call it once the
    /// controller has started (from the first frame on): starting hides every panel.
    void BeginPlay();

    // Reward popup (6): watch a rewarded video to start at the level won.
    void AdsRewardButton();
    // Dead popup (0): revive for a rewarded video.
    void ReviveAdsButton();

    // Breakthrough popup (1): take three extra levels for a rewarded video, or decline.
    void BreakthroughAdsButton();
    void BreakthroughCloseButton();
    // Mode choice popup (11).
    void NormalModeAdsButton();
    void HardModeAdsButton();

  private:
    void ExpectSettings() const;
    // Bringing a popup up and down; every handler goes through these.
    void PopupShowTrue();
    void PopupShowFalse();
    void PopupPause();
    void PopupResumeShow();
    void ShowTut();
    void BoolChooseMode();

    void Show(Popup popup) const;
    void Hide(Popup popup) const;
    void HideIfShowing(Popup popup) const;
    [[nodiscard]] bool IsShowing(Popup popup) const;
    /// The run is won, lost or levelling up: no boost offer may open over that decision.
    [[nodiscard]] bool RunDecisionPending() const;
    /// Takes down the boost offers, shown or on their way, for a decision of the run.
    void DropOffers();

    // The per-frame checks, in the order Update runs them.
    void PopupDead();
    void PopupBreakthrough();
    void PopupSpin();
    void ShowPopupChooseMode();
    void FinishGame();
    void EnoughLevel();

    void BreakthroughButton();
    void SkipBreakthroughButton();
    void CloseBreakthrough();
    void CheckEndGame();
    void LogWin();
    void NormalMode();
    void HardMode();
    void ChooseMode(std::int32_t mode);
    void RegisterOperations();
    void AttachClickHandlers();

    // The run's opening: the wheel, its reward and the three ways into play.
    engine::Routine DelayNoThanks();
    void SpinClicked();
    void SpinEnded(const platform::WheelPiece& piece);
    void DelayPopup();
    void ShowReward();
    void HideReward();
    void ConfirmReward();
    void SkipRewardClicked();
    void NoThanksClicked();
    /// The spawns that start play, in order, after the scene's own start hook.
    void SpawnForPlay();

    // The run's end: death, revive, replay and the end screen's way out.
    void LogFirstFail();
    void ReviveButton();
    void ReplayClicked();
    void NextClicked();
    void HideDoubleFx() const;

    bool isRevive = false;      // not used
    bool isChooseMode = false;  // never read
    bool isFalse = false;       // a stored constant false
    engine::Vec2 defaultPos{};  // where a revived player appears
    const engine::Prefab* startGameFX = nullptr;
    std::int32_t spinNoThankCount = 0;  // declines of the prize wheel, kept in the save store
    static constexpr std::int32_t zero = 0;
    float timeStartGame_ = 0.f;
    bool _isLogFail = false;
    bool _isLogWin = false;
    engine::RoutineHandle delayNoThanks_;
    bool handlersAttached_ = false;

    // --- The boost offers (7 bomb, 8 double EXP, 9 stacked EXP), in PopupOffers.cpp:
    // opened by the pick-ups, granted for a rewarded video, declined with an interstitial.
  public:
    void OpenBombPopup();
    void OpenDoublePopup();
    void OpenStackPopup();
    void WatchAdsBomb();
    void WatchAdsDouble();
    void WatchAdsStack();
    void CloseBombPopup();
    void CloseDoublePopup();
    void CloseStackPopup();

  private:
    void WatchBombButton();
    void WatchDoubleButton();
    void WatchStackPopup();
    void CloseBombPopupButton();
    void CloseDoublePopupButton();
    void CloseStackPopupButton();
    engine::Routine DelayDoublePopup();
    engine::Routine DelayStackPopup();
    void OpenDoublePopupDelay();
    void OpenStackPopupDelay();
    void RegisterOfferOperations();
};

}  // namespace ui
