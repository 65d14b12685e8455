#include "app/scene/Navigation.h"

#include <cmath>

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/FocusNavigator.h"

namespace app {

namespace {
// The prominent choice of each panel: a rewarded offer's video, the one way on.
constexpr const char* kMainButtons[] = {
    "StartButton",          "SpinButton",   "AdsRewardButton", "HideTut",
    "BreakthroughAdsButton", "NormalModeAdsButton", "Resume", "WatchAdsBomb",
    "WatchAdsDouble",       "WatchAdsStack", "ReviveAdsButton", "NextButton",
    "Rate",                 "GiveFeedback", "NoInternetButton", "AdCloseButton"};
// What closes or declines a panel.
constexpr const char* kBackButtons[] = {
    "NoThanksButton",  "CloseButton",      "HideTut",         "BreakthroughCloseButton",
    "Resume",          "CloseBombPopup",   "CloseDoublePopup", "CloseStackPopup",
    "ReplayButton",    "NextButton",       "CloseSettings",   "AdCloseButton",
    "Later",           "NoThanks"};

/// The idle countdown runs only while the run is being played: then a pause may come.
bool MayPause(const core::PopupState& popups) {
    return !popups.isPopupShow && std::isfinite(popups.time);
}
}  // namespace

engine::FocusNavigator& AddFocusNavigator(engine::World& world) {
    auto& navigator =
        world.CreateObject("FocusNavigator").AddComponent<engine::FocusNavigator>();
    navigator.mainButtons.insert(std::begin(kMainButtons), std::end(kMainButtons));
    navigator.backButtons.insert(std::begin(kBackButtons), std::end(kBackButtons));
    return navigator;
}

void ConnectRunNavigation(engine::FocusNavigator& navigator, core::PopupState& popups) {
    navigator.directionsSteer = [&popups] { return !popups.isPopupShow; };
    // Running the idle countdown out brings the pause card exactly as waiting would.
    navigator.onBackUnhandled = [&popups] {
        if (!MayPause(popups)) return false;
        popups.time = 0.f;
        return true;
    };
    navigator.onPause = [&popups] {
        if (MayPause(popups)) {
            popups.time = 0.f;
            return true;
        }
        return !popups.isPause;  // on the pause card it acts as back: the card closes
    };
}

}  // namespace app
