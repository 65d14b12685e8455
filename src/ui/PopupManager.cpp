// Lifecycle, the two steps every popup goes through, the idle countdown with pause and
// resume, and the tutorial panel. The run-flow checks live in PopupRunFlow.cpp.
#include "ui/PopupManager.h"

#include <functional>
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "core/ServiceRequests.h"
#include "core/UpdateExp.h"
#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "platform/files/SaveStore.h"
#include "player/PlayerManager.h"
#include "ui/Feedback.h"

namespace ui {

namespace {
// Parks the idle countdown: infinity minus any frame step is still infinity, so it cannot run out.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();
constexpr const char* kSpinNoThankCountKey = "spinNoThankCount";
constexpr const char* kResumePlacement = "Resume_Game";
}  // namespace

// Claims the shared instance, then sets the run's starting flags with the idle countdown parked.
// The operations are registered last, so a controller that stays idle never registers any.
void PopupManager::Awake() {
    // An instance whose object is already destroyed does not count, so a new scene's controller
    // can take over from the old one.
    if (Instance != nullptr && Instance != this && !Instance->gameObject().destroyed()) {
        // Two controllers would fight over the same panels every frame.
        engine::log::Warning("Popups: a second popup controller on '" + gameObject().name() +
                             "' stays idle");
        SetEnabled(false);
        return;
    }
    Instance = this;
    ExpectSettings();
    const platform::SaveStore* store = platform::SaveStore::Instance();
    // Without a save store the decline count starts from 0.
    spinNoThankCount = store != nullptr ? store->GetInt(kSpinNoThankCountKey, zero) : zero;
    isFalse = false;
    time = kInfinity;
    isSpin = true;
    playerManager = player::PlayerManager::Instance;
    // A run that skips the wheel's spin still measures its length from the scene's start.
    timeStartGame_ = static_cast<float>(world().time());
    RegisterOperations();
}

void PopupManager::ExpectSettings() const {
    engine::ExpectSetting(gameManager.get(), "the popup controller needs the run controller");
    engine::ExpectSetting(playerStats, "the popup controller needs the shared player record");
    engine::ExpectSetting(playerSpawn.get(), "the popup controller needs the player spawner");
    for (const engine::GameObject* panel : popupList)
        engine::ExpectSetting(panel, "the popup controller needs every popup's panel");
}

// Each operation is registered with this controller as its owner, under the name that scene
// controls use to reach it.
void PopupManager::RegisterOperations() {
    engine::Operations& ops = world().operations();
    ops.Register("PopupManager.BreakthroughAdsButton", this, [this] { BreakthroughAdsButton(); });
    ops.Register("PopupManager.BreakthroughCloseButton", this,
                 [this] { BreakthroughCloseButton(); });
    ops.Register("PopupManager.NormalModeAdsButton", this, [this] { NormalModeAdsButton(); });
    ops.Register("PopupManager.HardModeAdsButton", this, [this] { HardModeAdsButton(); });
    ops.Register("PopupManager.Resume", this, [this] { Resume(); });
    ops.Register("PopupManager.HideTut", this, [this] { HideTut(); });
    ops.Register("PopupManager.PopupResetTime", this, [this] { PopupResetTime(); });
    ops.Register("PopupManager.BeginPlay", this, [this] { BeginPlay(); });
    ops.Register("PopupManager.AdsRewardButton", this, [this] { AdsRewardButton(); });
    ops.Register("PopupManager.ReviveAdsButton", this, [this] { ReviveAdsButton(); });
    RegisterOfferOperations();
}

void PopupManager::AttachClickHandlers() {
    // Once per controller: becoming active again must not press a button twice.
    if (handlersAttached_) return;
    handlersAttached_ = true;
    // Buttons are optional settings, so an unset one is skipped.
    const auto attach = [](engine::Button* button, std::function<void()> handler) {
        if (button != nullptr) button->onClick.push_back(std::move(handler));
    };
    attach(SpinButton, [this] { SpinClicked(); });
    attach(CloseButton, [this] { SkipRewardClicked(); });
    attach(NoThanksButton, [this] { NoThanksClicked(); });
    attach(NextButton, [this] { NextClicked(); });
    attach(ReplayButton, [this] { ReplayClicked(); });
}

void PopupManager::OnEnable() {
    startGameFX = world().resources().Load("Fx_appear");
    defaultPos = {static_cast<float>(zero), static_cast<float>(zero)};
    // The wheel may be declined only after a short delay.
    if (NoThanksButtonGO != nullptr) NoThanksButtonGO->SetActive(false);
    // The handle is kept so that BeginPlay can cancel the delay when play starts before it ends.
    delayNoThanks_ = StartCoroutine(DelayNoThanks(), "DelayNoThanks");
    AttachClickHandlers();
}

// Takes every panel down and parks the countdown, so the idle pause cannot strike before play
// begins. A panel shown before this point would be hidden again.
void PopupManager::Start() {
    updateEXP = core::UpdateExp::Instance;
    for (std::size_t i = 0; i < kPopupCount; ++i) {
        if (popupList[i] != nullptr) popupList[i]->SetActive(false);
    }
    time = kInfinity;
}

void PopupManager::Update() {
    // A later check overrides what an earlier one showed or hid in the same frame.
    PopupDead();
    PopupBreakthrough();
    PopupPauseStartTime();
    PopupSpin();
    ShowPopupChooseMode();
    FinishGame();
    EnoughLevel();
}

void PopupManager::OnDestroy() {
    // A second controller that stayed idle must not clear the live one's registration when it is
    // destroyed.
    if (Instance == this) Instance = nullptr;
}

// Marks a popup as up and parks the idle countdown, so the pause popup cannot open on top of it.
// The time scale is left to the caller.
void PopupManager::PopupShowTrue() {
    time = kInfinity;
    isPopupShow = true;
}

// The countdown restarts from its full length, not from where it stood when the popup opened.
void PopupManager::PopupShowFalse() {
    isPopupShow = false;
    time = timeDefault;
}

void PopupManager::Show(Popup popup) const {
    if (engine::GameObject* panel = popupList[Index(popup)]) panel->SetActive(true);
}

void PopupManager::Hide(Popup popup) const {
    if (engine::GameObject* panel = popupList[Index(popup)]) panel->SetActive(false);
}

void PopupManager::HideIfShowing(Popup popup) const {
    if (IsShowing(popup)) Hide(popup);
}

bool PopupManager::IsShowing(Popup popup) const {
    const engine::GameObject* panel = popupList[Index(popup)];
    // A panel that is active itself but sits under an inactive parent counts as not showing.
    return panel != nullptr && panel->activeInHierarchy();
}

void PopupManager::PopupPauseStartTime() {
    // The step is scaled, so nothing is counted while the time scale is 0. With 0.01 s left and a
    // step of 0.02 s, time becomes -0.01 and the pause opens in this same frame.
    time -= world().deltaTime();
    if (time <= kSmallestPositive) {
        isPause = true;
        PopupPause();
    }
}

// Freezes the game and swaps the tutorial for the pause panel. The closing PopupShowTrue parks the
// countdown; otherwise the expired time would raise the pause again on every frame.
void PopupManager::PopupPause() {
    if (!isPause) return;
    world().SetTimeScale(0.f);
    Show(Popup::Pause);
    Hide(Popup::Tutorial);
    // The wave siren would wail on through the pause; the resume countdown restores it.
    if (feedback::IsPlaying(platform::Sound::Warning_Sfx)) feedback::SetSoundVolume(0);
    PopupShowTrue();
}

// Swaps the pause panel for the resume countdown. The time scale and isPopupShow are not touched
// here, so the game stays frozen while that countdown runs, and the parked idle time keeps a
// second pause from opening meanwhile.
void PopupManager::Resume() {
    core::RequestInterstitial(kResumePlacement, false);
    feedback::LightHaptic();
    time = kInfinity;
    isPause = false;
    Hide(Popup::Pause);
    PopupResumeShow();
}

void PopupManager::PopupResumeShow() {
    Show(Popup::Resume);
}

void PopupManager::ShowTut() {
    Show(Popup::Tutorial);
}

void PopupManager::HideTut() {
    Hide(Popup::Tutorial);
}

void PopupManager::BoolChooseMode() {
    isChooseMode = true;
}

// Closes the wheel stage before anything spawns: the spin flag drops, the wheel hides and the
// no-thanks delay is cancelled. isPlaying is set only after the spawns, so code that reads it
// finds the player's spawn already requested.
void PopupManager::BeginPlay() {
    isSpin = false;
    Hide(Popup::Wheel);
    StopCoroutine(delayNoThanks_);
    PopupShowFalse();
    SpawnForPlay();
    ShowTut();
    if (gameManager != nullptr) gameManager->isPlaying = true;
    // Set again after the spawns and the tutorial, so the idle countdown starts full whatever they
    // did to it.
    time = timeDefault;
}

}  // namespace ui
