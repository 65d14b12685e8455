// The ad service's app-open ads, banner, medium rectangle, interstitial loop and helpers.
#include <algorithm>
#include <chrono>
#include <string>

#include "engine/Log.h"
#include "engine/ReferenceScreen.h"
#include "engine/World.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigControl.h"

namespace services {

using platform::AdFormat;
using platform::AdInfo;

namespace {
// The remote values' own defaults, for a process without remote configuration (tests).
constexpr std::int32_t kDefaultOpenCapping = 30;
constexpr std::int32_t kDefaultPauseToShow = 15;
constexpr std::int32_t kDefaultLoopTime = 30;
// Start has already counted the current run, so 2 means the second start of the app.
constexpr std::int32_t kMinOpenCountForAOA = 2;
constexpr engine::Color kBannerBackground = engine::Color::Black();
constexpr float kScreenWidthPx = engine::kUiReferenceWidth;
}  // namespace

// --- app-open ads ---

bool AdsManager::IsCanShowAOA() const {
    const RemoteConfigControl* rc = RemoteConfigControl::Instance;
    const bool on = rc ? rc->open_ad_on_off : true;
    // The last flag is false while an interstitial or rewarded ad is up, so leaving the app
    // through such an ad and coming back does not open another.
    return on && !IsNoAds() && _isCanShowAOAWhenBackToGame;
}

double AdsManager::SecondsSince(UtcTime then) const {
    // Full resolution: 14.7 s away is not yet the 15 s asked for.
    return std::chrono::duration<double>(hooks.utcNow() - then).count();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Only the time is noted here; the decision falls on return, when the length of the
        // absence is known.
        _timeStartPause = hooks.utcNow();
        return;
    }
    const RemoteConfigControl* rc = RemoteConfigControl::Instance;
    const std::int32_t threshold = rc ? rc->time_pause_to_show_AOA : kDefaultPauseToShow;
    // Two limits apply in turn. With the defaults, a return after 20 s passes the 15 s threshold,
    // but ShowAOA still refuses if the last app-open ad closed less than 30 s ago.
    if (IsCanShowAOA() && SecondsSince(_timeStartPause) >= threshold) ShowAOA(false);
}

void AdsManager::ShowAOA(bool isFirstTime) {
    // The first showing depends on the number of starts alone; the time since the last app-open ad
    // is not looked at.
    if (isFirstTime) {
        if (CountOpenGame() >= kMinOpenCountForAOA) ShowAOANow();
        return;
    }
    const RemoteConfigControl* rc = RemoteConfigControl::Instance;
    const std::int32_t capping = rc ? rc->open_ad_capping_time : kDefaultOpenCapping;
    // _timeCloseAds starts at the earliest date, so before any app-open ad has closed the capping
    // is already met.
    if (SecondsSince(_timeCloseAds) >= capping) ShowAOANow();
}

void AdsManager::ShowAOANow() {
    // Tested again because ShowAOA(true) gets here without going through IsCanShowAOA.
    if (IsNoAds() || !mediation_) return;
    if (mediation_->IsAdReady(AdFormat::AppOpen, AppOpenAdUnitID)) {
        Record("appOpen", "", false, true);
        mediation_->ShowAd(AdFormat::AppOpen, AppOpenAdUnitID);
    } else {
        Record("appOpen", "", false, false);
        // The ad loaded now serves a later return; nothing is shown when it arrives.
        LoadAppOpen();
    }
}

void AdsManager::LoadAppOpen() {
    if (mediation_) mediation_->LoadAd(AdFormat::AppOpen, AppOpenAdUnitID);
}

// --- banner and medium rectangle ---

void AdsManager::PrepareBanner() {
    // Both OnSdkInitialized and TryInitAndRequestAd come here, so the handlers are attached once
    // while the banner is created again each time.
    if (!bannerHandlersSubscribed_) {
        bannerHandlersSubscribed_ = true;
        platform::AdEvents& e = mediation_->Events(AdFormat::Banner);
        e.loaded.Subscribe([this](const std::string& unit, const AdInfo&) {
            _bannerRetryAttempt = 0;
            // The id is masked because ad unit ids must not reach the log.
            engine::log::Info("Banner Loaded:" + MaskedAdUnitId(unit));
        });
        e.loadFailed.Subscribe([this](const std::string&, const platform::AdError&) {
            ++_bannerRetryAttempt;
            // A banner is retried by creating it again, not by a load call: 2 s after the first
            // failure, 4 s after the second, up to 64 s.
            LoadAfter(
                "CreateBanner", [this] { CreateBanner(); }, RetryDelay(_bannerRetryAttempt));
        });
    }
    LoadAfter(
        "CreateBanner", [this] { CreateBanner(); }, kReloadDelaySeconds);
}

void AdsManager::CreateBanner() {
    // The banner is created first, as the settings after it address it by its unit id. There is no
    // null test: PrepareBanner, which schedules this, has already used mediation_.
    mediation_->CreateBanner(BannerAdUnitId, platform::AdPosition::BottomCenter);
    mediation_->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    mediation_->SetBannerBackgroundColor(BannerAdUnitId, kBannerBackground);
    mediation_->SetBannerWidth(BannerAdUnitId, kScreenWidthPx);
}

void AdsManager::PrepareMRec() {
    // Repeated on every SDK report, while the handlers below are attached only the first time.
    mediation_->CreateMRec(MrecAdUnitId, platform::AdPosition::Centered);
    if (mrecSubscribed_) return;
    mrecSubscribed_ = true;
    // Nothing to do on these; its revenue is reported with every other kind's.
    platform::AdEvents& e = mediation_->Events(AdFormat::MRec);
    e.loaded.Subscribe([](const std::string&, const AdInfo&) {});
    e.loadFailed.Subscribe([](const std::string&, const platform::AdError&) {});
    e.clicked.Subscribe([](const std::string&, const AdInfo&) {});
    e.revenuePaid.Subscribe([](const std::string&, const AdInfo&) {});
    e.expanded.Subscribe([](const std::string&, const AdInfo&) {});
    e.collapsed.Subscribe([](const std::string&, const AdInfo&) {});
}

void AdsManager::ShowBanner() {
    if (IsNoAds()) {
        Record("banner", "", false, false);
        return;
    }
    Record("banner", "", false, true);
    if (mediation_) mediation_->ShowBanner(BannerAdUnitId);
}

void AdsManager::HideBanner() {
    // IsNoAds is not checked, so a banner already on screen can still be taken down after
    // RemoveAds.
    if (mediation_) mediation_->HideBanner(BannerAdUnitId);
}

void AdsManager::ShowMRec() {
    if (IsNoAds()) {
        Record("mrec", "", false, false);
        return;
    }
    Record("mrec", "", false, true);
    if (mediation_) mediation_->ShowMRec(MrecAdUnitId);
}

void AdsManager::HideMRec() {
    if (mediation_) mediation_->HideMRec(MrecAdUnitId);
}

// --- re-initialisation, toast, reachability ---

void AdsManager::TryInitAndRequestAd() {
    if (!mediation_) return;
    // If Initialize finishes only later, the two loads below return without doing anything, and
    // OnSdkInitialized does the loading when the SDK reports.
    if (CheckInternet() && !mediation_->IsInitialized()) {
        mediation_->SetSdkKey(SdkKey);
        mediation_->Initialize();
    }
    LoadRewarded();
    LoadInterstitial();
    PrepareBanner();
}

void AdsManager::ShowMessage(const std::string& msg) {
    if (hooks.toast) hooks.toast(msg);
}

bool AdsManager::CheckInternet() const {
    // With no hook set, the answer is "no connection", and TryInitAndRequestAd then does not
    // initialize the SDK.
    return hooks.checkInternet && hooks.checkInternet();
}

// --- the interstitial loop ---

void AdsManager::StartLoopIntersAds() {
    // Ends a loop that is still waiting, so that two never run side by side.
    StopLoopIntersAds();
    _coLoopIntersAds = StartCoroutine(LoopIntersAds(), "LoopIntersAds");
}

void AdsManager::StopLoopIntersAds() {
    if (IsRunning(_coLoopIntersAds)) StopCoroutine(_coLoopIntersAds);
    _coLoopIntersAds = {};
}

engine::Routine AdsManager::LoopIntersAds() {
    for (;;) {
        const RemoteConfigControl* rc = RemoteConfigControl::Instance;
        // Read anew each round, so a changed remote period applies from the next round.
        const std::int32_t period = rc ? rc->inter_ad_loop_time : kDefaultLoopTime;
        // A period of 30 s is split into 27 s of waiting and 3 s of warning. The remote period is
        // expected to be longer than the warning.
        co_await engine::WaitSeconds{static_cast<float>(period) - kLoopWarningSeconds};
        // The warning is raised only for an ad that is ready; otherwise the last 3 s are used to
        // try to load one.
        if (mediation_ && mediation_->IsAdReady(AdFormat::Interstitial, InterstitialAdUnitId))
            OnPrepareShowLoopIntersAds.Raise(true);
        else
            LoadInterstitial();
        co_await engine::WaitSeconds{kLoopWarningSeconds};
        // A skipped request runs its continuation inside this call: the routine then goes
        // round again itself, as it cannot stop and restart itself while it runs.
        loopInRequest_ = true;
        loopAgain_ = false;
        ShowInterstitial(
            [this] {
                // Takes the warning down whether the ad was closed, failed to display or was
                // skipped.
                OnPrepareShowLoopIntersAds.Raise(false);
                if (loopInRequest_)
                    loopAgain_ = true;
                else
                    StartLoopIntersAds();
            },
            "loop_ads", false);
        loopInRequest_ = false;
        // With an ad on screen the continuation has not run yet, so this routine ends. When the ad
        // closes or fails, the continuation finds loopInRequest_ false and starts a new loop, so
        // the next period counts from that moment.
        if (!loopAgain_) co_return;
    }
}

}  // namespace services
