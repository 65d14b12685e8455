// The three boost offers that the pick-up items open. None grants its boost directly:
// watching the rewarded video does, and declining asks for an interstitial instead.
#include "core/GameManager.h"
#include "core/ServiceRequests.h"
#include "engine/Operations.h"
#include "engine/World.h"
#include "ui/Feedback.h"
#include "ui/PopupManager.h"

namespace ui {

namespace {
constexpr const char* kWatchBomb = "Watch_Bomb_Popup";
constexpr const char* kCloseBomb = "Close_Bomb_Popup";
constexpr const char* kWatchDouble = "Watch_Double_Popup";
constexpr const char* kCloseDouble = "Close_Double_Popup";
constexpr const char* kWatchStack = "Watch_+10+_Popup";
constexpr const char* kCloseStack = "Close_+10_Popup";
constexpr float kFrozen = 0.f;
constexpr float kRunning = 1.f;
constexpr float kStackOfferDelaySeconds = 1.f;  // game time, before the offer shows
}  // namespace

void PopupManager::RegisterOfferOperations() {
    engine::Operations& ops = world().operations();
    const std::pair<const char*, void (PopupManager::*)()> offers[] = {
        {"PopupManager.OpenBombPopup", &PopupManager::OpenBombPopup},
        {"PopupManager.OpenDoublePopup", &PopupManager::OpenDoublePopup},
        {"PopupManager.OpenStackPopup", &PopupManager::OpenStackPopup},
        {"PopupManager.WatchAdsBomb", &PopupManager::WatchAdsBomb},
        {"PopupManager.WatchAdsDouble", &PopupManager::WatchAdsDouble},
        {"PopupManager.WatchAdsStack", &PopupManager::WatchAdsStack},
        {"PopupManager.CloseBombPopup", &PopupManager::CloseBombPopup},
        {"PopupManager.CloseDoublePopup", &PopupManager::CloseDoublePopup},
        {"PopupManager.CloseStackPopup", &PopupManager::CloseStackPopup},
    };
    for (const auto& [name, handler] : offers)
        ops.Register(name, this, [this, h = handler] { (this->*h)(); });
}

// --- Opening ------------------------------------------------------------------------

bool PopupManager::RunDecisionPending() const {
    return gameManager->isDeadScene || gameManager->isGameOver || gameManager->isFinishGame ||
           gameManager->isLevelUp;
}

void PopupManager::DropOffers() {
    StopCoroutine("DelayDoublePopup");
    StopCoroutine("DelayStackPopup");
    for (const Popup p : {Popup::BombOffer, Popup::DoubleOffer, Popup::StackOffer})
        HideIfShowing(p);
}

void PopupManager::OpenBombPopup() {
    PopupShowTrue();
    if (RunDecisionPending()) {
        // The dead popup, the breakthrough or the end screen holds the screen: the
        // pick-up is lost, isPopupShow stays for that popup.
        Hide(Popup::BombOffer);
        return;
    }
    world().SetTimeScale(kFrozen);
    feedback::Stop(platform::Sound::Warning_Sfx);
    Show(Popup::BombOffer);
}

void PopupManager::OpenDoublePopup() {
    PopupShowTrue();
    if (RunDecisionPending()) {
        Hide(Popup::DoubleOffer);
        return;
    }
    world().SetTimeScale(kFrozen);
    StartCoroutine(DelayDoublePopup(), "DelayDoublePopup");
}

engine::Routine PopupManager::DelayDoublePopup() {
    co_await engine::EndOfFrame{};
    feedback::StopIfPlaying(platform::Sound::Warning_Sfx);
    co_await engine::EndOfFrame{};
    OpenDoublePopupDelay();
}

void PopupManager::OpenDoublePopupDelay() {
    if (RunDecisionPending()) return;  // a decision of the run came up during the delay
    Show(Popup::DoubleOffer);
}

void PopupManager::OpenStackPopup() {
    PopupShowTrue();
    if (RunDecisionPending()) {
        Hide(Popup::StackOffer);
        return;
    }
    // The game clock keeps running through the delay; isPopupShow holds the world still.
    StartCoroutine(DelayStackPopup(), "DelayStackPopup");
}

engine::Routine PopupManager::DelayStackPopup() {
    co_await engine::EndOfFrame{};
    feedback::StopIfPlaying(platform::Sound::Warning_Sfx);
    co_await engine::WaitSeconds{kStackOfferDelaySeconds};
    OpenStackPopupDelay();
}

void PopupManager::OpenStackPopupDelay() {
    if (RunDecisionPending()) return;
    Show(Popup::StackOffer);
    world().SetTimeScale(kFrozen);
}

// --- Watching -----------------------------------------------------------------------
// A reward may arrive after this scene is gone; only the live controller takes it.

void PopupManager::WatchAdsBomb() {
    feedback::ButtonPress();
    core::RequestRewarded(
        [self = engine::Ref<PopupManager>(this)] {
            if (self) self->WatchBombButton();
        },
        kWatchBomb);
    time = timeDefault;
}

void PopupManager::WatchBombButton() {
    world().SetTimeScale(kRunning);
    Hide(Popup::BombOffer);
    gameManager->bomCount += 1;
    PopupShowFalse();
}

void PopupManager::WatchAdsDouble() {
    feedback::ButtonPress();
    core::RequestRewarded(
        [self = engine::Ref<PopupManager>(this)] {
            if (self) self->WatchDoubleButton();
        },
        kWatchDouble);
    time = timeDefault;
}

void PopupManager::WatchDoubleButton() {
    world().SetTimeScale(kRunning);
    Hide(Popup::DoubleOffer);
    gameManager->DoubleBuffActive();
    DoubleBuffActive.Raise();
    PopupShowFalse();
}

void PopupManager::WatchAdsStack() {
    feedback::ButtonPress();
    core::RequestRewarded(
        [self = engine::Ref<PopupManager>(this)] {
            if (self) self->WatchStackPopup();
        },
        kWatchStack);
    // Released before the ad's outcome: an ad that grants nothing leaves the offer up
    // with the game running, so the idle countdown can pause over it.
    world().SetTimeScale(kRunning);
    time = timeDefault;
}

void PopupManager::WatchStackPopup() {
    feedback::ButtonPress();
    Hide(Popup::StackOffer);
    gameManager->StackExpActive();
    PopupShowFalse();
}

// --- Declining ----------------------------------------------------------------------

void PopupManager::CloseBombPopup() {
    feedback::ButtonPress();
    world().SetTimeScale(kRunning);
    core::RequestInterstitial(kCloseBomb, false);
    CloseBombPopupButton();
}

void PopupManager::CloseBombPopupButton() {
    Hide(Popup::BombOffer);
    PopupShowFalse();
}

void PopupManager::CloseDoublePopup() {
    feedback::ButtonPress();
    world().SetTimeScale(kRunning);
    core::RequestInterstitial(kCloseDouble, false);
    CloseDoublePopupButton();
}

void PopupManager::CloseDoublePopupButton() {
    Hide(Popup::DoubleOffer);
    PopupShowFalse();
}

void PopupManager::CloseStackPopup() {
    feedback::ButtonPress();
    core::RequestInterstitial(kCloseStack, false);
    CloseStackPopupButton();
}

void PopupManager::CloseStackPopupButton() {
    Hide(Popup::StackOffer);
    world().SetTimeScale(kRunning);
    PopupShowFalse();
}

}  // namespace ui
