/*
 * Requests from the game become calls to the mediation service, and its events come back to
 * handlers that run the caller's continuation, load the next ad and move the pacing clock. Awake
 * needs the service already set: it subscribes, then initializes, and OnSdkInitialized prepares
 * the ad kinds enabled in _typeAds. A failed interstitial or rewarded load is tried again after a
 * growing delay. ShowInterstitial and ShowRewarded clear _isCanShowAOAWhenBackToGame, which
 * IsCanShowAOA reads, so that returning from a full-screen ad does not bring up an app-open ad as
 * well.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/AppLifecycle.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/QaHooks.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/files/Preferences.h"
#include "platform/files/SaveStore.h"
#include "services/AttributionManager.h"
#include "services/RemoteConfigControl.h"

namespace services {

using platform::AdFormat;
using platform::AdInfo;

namespace {
constexpr std::string_view kCountOpenGameKey = "CountOpenGame";
constexpr std::string_view kNoAdsKey = "NoAds";
constexpr std::string_view kShowedRatingKey = "IS_SHOWED_RATING";
// The remote values' own defaults, for a process without remote configuration (tests).
constexpr std::int32_t kDefaultInterCapping = 30;

// Read again for each request, so a changed remote value counts from the next interstitial on.
[[nodiscard]] std::int32_t InterCappingTime() {
    const RemoteConfigControl* rc = RemoteConfigControl::Instance;
    return rc ? rc->inter_ad_capping_time : kDefaultInterCapping;
}
}  // namespace

AdsManager::~AdsManager() {
    Retire();
}

void AdsManager::SetMediation(std::unique_ptr<platform::AdMediation> mediation) {
    mediation_ = std::move(mediation);
}

void AdsManager::Configure(const AdsSettings& s) {
    _typeAds = s.typeAds;
    SdkKey = s.sdkKey;
    BannerAdUnitId = s.bannerAdUnitId;
    InterstitialAdUnitId = s.interstitialAdUnitId;
    RewardedAdUnitId = s.rewardedAdUnitId;
    MrecAdUnitId = s.mrecAdUnitId;
    AppOpenAdUnitID = s.appOpenAdUnitId;
    providerName = s.providerName;
    loopOnStart = s.loopOnStart;
}

// Attempt 1 waits 2 s, attempt 3 waits 8 s, and from attempt 6 on the wait stays at 64 s.
float AdsManager::RetryDelay(std::int32_t attempt) {
    return std::exp2(static_cast<float>(std::min(kMaxRetryExponent, attempt)));
}

void AdsManager::Awake() {
    Instance = this;
    // Without a service nothing below is subscribed or registered, so the request methods test
    // mediation_ themselves.
    if (!mediation_) {
        engine::log::Error("Ads: no ad mediation service; no ads will show");
        return;
    }
    // Subscribed before Initialize, so that a report raised during that call is not missed; the
    // user id and key are likewise set first.
    mediation_->initialized.Subscribe([this] { OnSdkInitialized(); });
    mediation_->SetUserId(hooks.attributionDeviceId ? hooks.attributionDeviceId() : "");
    mediation_->SetSdkKey(SdkKey);
    mediation_->Initialize();
    RegisterOperations();
    if (engine::AppLifecycle* app = engine::AppLifecycle::Current())
        pauseToken_ = app->pause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
    // A reward must not reach the components of a scene that is gone.
    sceneLoaded_ = engine::Subscription(world().scenes().sceneLoaded, [this] {
        if (_callBackReward)
            engine::log::Warning("Ads: the scene changed; the pending reward is dropped");
        _callBackReward = nullptr;
    });
}

void AdsManager::RegisterOperations() {
    // For controls bound in scene data and for QA's "invoke".
    engine::Operations& ops = world().operations();
    ops.Register("AdsManager.ShowBanner", this, [this] { ShowBanner(); });
    ops.Register("AdsManager.HideBanner", this, [this] { HideBanner(); });
    ops.Register("AdsManager.ShowMRec", this, [this] { ShowMRec(); });
    ops.Register("AdsManager.HideMRec", this, [this] { HideMRec(); });
    ops.Register("AdsManager.StartLoopIntersAds", this, [this] { StartLoopIntersAds(); });
    ops.Register("AdsManager.StopLoopIntersAds", this, [this] { StopLoopIntersAds(); });
    ops.Register("AdsManager.RemoveAds", this, [this] { RemoveAds(); });
}

void AdsManager::Start() {
    // With a capping time of 30 s the first request compares the clock with -969, so it is not
    // capped.
    _timeCloseIntersAds = kNeverClosed;
    // Counted before ShowAOA(true) can compare it with its minimum of 2: the first start stores 1,
    // the second 2.
    SetCountOpenGame(CountOpenGame() + 1);
    _isCanShowAOAWhenBackToGame = true;
    if (IsCanShowAOA()) LoadAppOpen();
    if (loopOnStart) StartLoopIntersAds();
}

void AdsManager::Update() {
    if (mediation_) mediation_->Poll(world().realtime());
}

void AdsManager::OnDestroy() {
    if (engine::AppLifecycle* app = engine::AppLifecycle::Current(); app && pauseToken_)
        app->pause.Unsubscribe(pauseToken_);
    pauseToken_ = 0;
    // Awake of a newer component may have taken over Instance already; only its current holder may
    // clear it.
    if (Instance == this) Instance = nullptr;
    Retire();
}

void AdsManager::OnSdkInitialized() {
    engine::log::Info("Ads: ad SDK initialized");
    if (AttributionManager::Instance) AttributionManager::Instance->Init();
    // An SDK that reports twice (initialized again after a lost connection) must not
    // double the handlers.
    if (!sdkHandlersSubscribed_) {
        sdkHandlersSubscribed_ = true;
        SubscribeRevenue();
        // App-open ads have no flag in TypeAds, so their handler is attached whatever _typeAds
        // holds. The closing time saved here is what ShowAOA measures its capping from.
        mediation_->Events(AdFormat::AppOpen)
            .hidden.Subscribe([this](const std::string&, const AdInfo&) {
                LoadAppOpen();
                _timeCloseAds = hooks.utcNow();
            });
    }
    // These run on every report from the SDK; each kind guards its own handlers with a flag, so
    // only the loading or creating is repeated.
    if (HasFlag(_typeAds, TypeAds::Inters)) PrepareInterstitial();
    if (HasFlag(_typeAds, TypeAds::Rewarded)) PrepareRewarded();
    if (HasFlag(_typeAds, TypeAds::Banner)) PrepareBanner();
    if (HasFlag(_typeAds, TypeAds::Mrec)) PrepareMRec();
}

void AdsManager::SubscribeRevenue() {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec,
                       AdFormat::AppOpen})
        mediation_->Events(f).revenuePaid.Subscribe(
            [this](const std::string&, const AdInfo& info) { OnRevenuePaid(info); });
}

// Shared by all five formats. The currency is fixed to USD and the amount is passed on
// unconverted.
void AdsManager::OnRevenuePaid(const AdInfo& info) {
    if (hooks.logAdImpression)
        hooks.logAdImpression(
            {providerName, info.networkName, info.adUnitId, info.format, info.revenue, "USD"});
}

// --- interstitials ---

void AdsManager::ShowInterstitial(std::function<void()> actionDone, std::string_view position,
                                  bool ignoreCapping) {
    // Blocks app-open ads while the request runs. The paths that show nothing set it back before
    // they call actionDone; once an ad is requested, the hidden or displayFailed handler does so.
    _isCanShowAOAWhenBackToGame = false;
    const platform::SaveStore* save = platform::SaveStore::Instance();
    // The rating flag must be set before any interstitial shows; with no save store it counts as
    // not set, and the request is skipped.
    const bool showedRating = save && save->GetBool(kShowedRatingKey, false);
    // An ad closed at 100 s with a capping time of 30 s blocks requests until the clock reaches
    // 130 s.
    const bool capped = static_cast<float>(world().time()) <
                        _timeCloseIntersAds + static_cast<float>(InterCappingTime());
    // ignoreCapping lifts only the time limit; a player without ads still gets none.
    const bool paced = (!capped || ignoreCapping) && !IsNoAds();
    if (!showedRating || !paced) {
        engine::log::Info("miss time");
        Record("interstitial", position, ignoreCapping, false);
        _isCanShowAOAWhenBackToGame = true;
        // Runs inside this call, before it returns, so the game goes on without an ad.
        // LoopIntersAds depends on this to notice a skipped request.
        if (actionDone) actionDone();
        return;
    }
    if (hooks.attributionEvent) hooks.attributionEvent("af_inters_ad_eligible");
    if (mediation_ && mediation_->IsAdReady(AdFormat::Interstitial, InterstitialAdUnitId)) {
        if (hooks.attributionEvent) hooks.attributionEvent("af_inters_api_called");
        engine::log::Info("ad ready, show ad");
        Record("interstitial", position, ignoreCapping, true);
        // Stored before ShowAd, so that the handlers find it even if the service raises an event
        // during the call.
        _callBackInters = std::move(actionDone);
        mediation_->ShowAd(AdFormat::Interstitial, InterstitialAdUnitId);
        return;
    }
    // Loads an ad for a later request; this one does not wait for it.
    LoadInterstitial();
    _isCanShowAOAWhenBackToGame = true;
    engine::log::Info("ad not ready");
    Record("interstitial", position, ignoreCapping, false);
    if (actionDone) actionDone();
}

void AdsManager::PrepareInterstitial() {
    // Handlers come before the load, so that its result cannot arrive unheard.
    SubscribeInterstitial();
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    engine::log::Info("Load Full Ads");
    if (!mediation_ || !mediation_->IsInitialized()) return;
    // An ad that is ready is kept, so the reload timers and the loop can call this freely.
    if (mediation_->IsAdReady(AdFormat::Interstitial, InterstitialAdUnitId)) {
        engine::log::Info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    mediation_->LoadAd(AdFormat::Interstitial, InterstitialAdUnitId);
}

void AdsManager::SubscribeInterstitial() {
    if (interstitialSubscribed_) return;  // a second initialization must not double them
    interstitialSubscribed_ = true;
    platform::AdEvents& e = mediation_->Events(AdFormat::Interstitial);
    e.loaded.Subscribe(
        [this](const std::string&, const AdInfo&) { _interstitialRetryAttempt = 0; });
    e.loadFailed.Subscribe([this](const std::string&, const platform::AdError&) {
        // Raised before the delay is computed, so the first failure gives attempt 1 and a wait of
        // 2 s, the second 4 s.
        ++_interstitialRetryAttempt;
        LoadAfter(
            "LoadInterstitial", [this] { LoadInterstitial(); },
            RetryDelay(_interstitialRetryAttempt));
    });
    e.displayed.Subscribe([this](const std::string&, const AdInfo&) {
        if (hooks.attributionEvent) hooks.attributionEvent("af_inters_displayed");
    });
    e.displayFailed.Subscribe([this](const std::string&, const platform::AdError&, const AdInfo&) {
        // The member is emptied before the call. A continuation that requests another interstitial
        // can then store its own callback without losing it, and a second event cannot run the old
        // one again. No closing time is saved, as no ad was seen.
        if (_callBackInters) std::exchange(_callBackInters, nullptr)();
        _isCanShowAOAWhenBackToGame = true;
        LoadAfter(
            "LoadInterstitial", [this] { LoadInterstitial(); }, kReloadDelaySeconds);
    });
    e.hidden.Subscribe([this](const std::string&, const AdInfo&) {
        if (_callBackInters) {
            std::exchange(_callBackInters, nullptr)();
            // Starts the capping period that ShowInterstitial checks.
            _timeCloseIntersAds = static_cast<float>(world().time());
        }
        _isCanShowAOAWhenBackToGame = true;
        LoadAfter(
            "LoadInterstitial", [this] { LoadInterstitial(); }, kReloadDelaySeconds);
    });
    e.clicked.Subscribe([](const std::string&, const AdInfo&) {});
}

// --- rewarded ads ---

void AdsManager::ShowRewarded(std::function<void()> actionDone, std::string_view position) {
    // Kept in a member because the displayed handler reports the position after this call has
    // returned.
    _rewardPosition = std::string(position);
    _isCanShowAOAWhenBackToGame = false;
    if (hooks.attributionEvent) hooks.attributionEvent("af_rewarded_ad_eligible");
    if (hooks.logAdsEvent) hooks.logAdsEvent("rewarded_ad_eligible", _rewardPosition, "");
    // Neither capping nor IsNoAds is checked: the player asks for this ad, so it stays available
    // after RemoveAds. When none is ready, actionDone is not run and no reward is given.
    if (!mediation_ || !mediation_->IsAdReady(AdFormat::Rewarded, RewardedAdUnitId)) {
        engine::log::Info("Ads: no rewarded ad ready for " + _rewardPosition);
        Record("rewarded", position, false, false);
        // The popup stays open: the player learns why nothing happened.
        ShowMessage(std::string(kVideoNotReady));
        return;
    }
    if (hooks.attributionEvent) hooks.attributionEvent("af_rewarded_api_called");
    if (hooks.logAdsEvent) hooks.logAdsEvent("rewarded_api_called", _rewardPosition, "");
    Record("rewarded", position, false, true);
    // Replaces a reward still held from an earlier request, and must be in place before ShowAd can
    // raise rewardReceived.
    _callBackReward = std::move(actionDone);
    mediation_->ShowAd(AdFormat::Rewarded, RewardedAdUnitId);
}

void AdsManager::PrepareRewarded() {
    SubscribeRewarded();
    LoadAfter(
        "LoadRewarded", [this] { LoadRewarded(); }, kReloadDelaySeconds);
}

void AdsManager::LoadRewarded() {
    if (mediation_ && mediation_->IsInitialized())
        mediation_->LoadAd(AdFormat::Rewarded, RewardedAdUnitId);
}

void AdsManager::SubscribeRewarded() {
    if (rewardedSubscribed_) return;
    rewardedSubscribed_ = true;
    platform::AdEvents& e = mediation_->Events(AdFormat::Rewarded);
    e.loaded.Subscribe([this](const std::string&, const AdInfo&) {
        engine::log::Info("Rewarded ad loaded");
        _rewardedRetryAttempt = 0;
    });
    e.loadFailed.Subscribe([this](const std::string&, const platform::AdError&) {
        ++_rewardedRetryAttempt;
        LoadAfter(
            "LoadRewarded", [this] { LoadRewarded(); }, RetryDelay(_rewardedRetryAttempt));
    });
    e.displayed.Subscribe([this](const std::string&, const AdInfo&) {
        if (hooks.attributionEvent) hooks.attributionEvent("af_rewarded_ad_displayed");
        if (hooks.logAdsEvent) hooks.logAdsEvent("rewarded_ad_displayed", _rewardPosition, "");
    });
    e.displayFailed.Subscribe([this](const std::string&, const platform::AdError&, const AdInfo&) {
        LoadAfter(
            "LoadRewarded", [this] { LoadRewarded(); }, kReloadDelaySeconds);
        _isCanShowAOAWhenBackToGame = true;
    });
    e.clicked.Subscribe(
        [](const std::string&, const AdInfo&) { engine::log::Info("Rewarded ad clicked"); });
    e.rewardReceived.Subscribe([this](const std::string&, const AdInfo&) {
        // Kept until the next request: the continuation may run again only through it.
        if (_callBackReward) {
            // Called through a copy, because the reward may itself call ShowRewarded or change the
            // scene. Either assigns _callBackReward, which would destroy the function while it is
            // running.
            const std::function<void()> reward = _callBackReward;
            reward();
        }
        _isCanShowAOAWhenBackToGame = true;
    });
    e.hidden.Subscribe([this](const std::string&, const AdInfo&) {
        // A rewarded ad counts towards interstitial capping too: closed at 200 s with 30 s
        // capping, it holds ordinary interstitials back until 230 s.
        _timeCloseIntersAds = static_cast<float>(world().time());
        LoadAfter(
            "LoadRewarded", [this] { LoadRewarded(); }, kReloadDelaySeconds);
        _isCanShowAOAWhenBackToGame = true;
    });
}

// --- shared ---

void AdsManager::LoadAfter(std::string_view name, std::function<void()> load, float realSeconds) {
    StartCoroutine(LoadLater(std::move(load), realSeconds), name);
}

// The parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the routine is suspended.
engine::Routine AdsManager::LoadLater(std::function<void()> load, float realSeconds) {
    co_await engine::WaitRealSeconds{realSeconds};
    load();
}

std::int32_t AdsManager::CountOpenGame() const {
    const platform::Preferences* prefs = platform::Preferences::Instance();
    return prefs ? prefs->GetInt(kCountOpenGameKey, 0) : 0;
}

void AdsManager::SetCountOpenGame(std::int32_t value) {
    platform::Preferences* prefs = platform::Preferences::Instance();
    if (!prefs) return;
    prefs->SetInt(kCountOpenGameKey, value);
    // Saved at once, so the count survives the app being killed later in the run.
    prefs->Save();
}

bool AdsManager::IsNoAds() const {
    const platform::Preferences* prefs = platform::Preferences::Instance();
    // Any value but 0 means no ads; without a preference store ads stay allowed.
    return prefs && prefs->GetInt(kNoAdsKey, 0) != 0;
}

void AdsManager::RemoveAds() {
    if (platform::Preferences* prefs = platform::Preferences::Instance()) {
        prefs->SetInt(kNoAdsKey, 1);
        prefs->Save();
    }
    // Later requests are refused through IsNoAds; the loop is stopped here so that it does not
    // keep making them.
    StopLoopIntersAds();
}

void AdsManager::Record(std::string_view kind, std::string_view placement, bool ignoreCapping,
                        bool shown) const {
    // Records the decision, not the outcome: for full-screen ads it is called before ShowAd, so a
    // later display failure leaves "shown" true.
    engine::QaHooks::Record("ads", {{"kind", kind},
                                    {"placement", placement},
                                    {"ignoreCapping", ignoreCapping},
                                    {"shown", shown}});
}

}  // namespace services
