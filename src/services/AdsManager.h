#pragma once
// The one component through which the game shows advertising: it drives the ad mediation
// service (interstitial, rewarded, app-open, banner and medium-rectangle ads), paces the
// full-screen ads, reports revenue and the rewarded funnel, and runs the optional
// interstitial loop. Lives on the services object for the whole run of the app.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/ServiceRequests.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "platform/services/AdMediation.h"
#include "services/AdsHooks.h"
#include "services/AdsSettings.h"

namespace services {

class AdsManager final : public engine::Component, public core::AdsManager {
  public:
    static inline engine::Ref<AdsManager> Instance;
    /// True a few seconds before a loop interstitial, false after it.
    static inline engine::Signal<bool> OnPrepareShowLoopIntersAds;

    // Fields, in the order of the ad service's data model.
    TypeAds _typeAds = kAllTypeAds;  // setting
    std::function<void()> _callBackReward;
    std::function<void()> _callBackInters;
    std::int32_t _interstitialRetryAttempt = 0;
    std::int32_t _bannerRetryAttempt = 0;
    std::int32_t _rewardedRetryAttempt = 0;
    UtcTime _timeCloseAds = kEarliest;
    UtcTime _timeStartPause = kEarliest;
    float _timeCloseIntersAds = kNeverClosed;  // game clock, seconds
    bool _isCanShowAOAWhenBackToGame = true;
    std::string _rewardPosition;
    // Settings of the deployment (never logged).
    std::string SdkKey;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string MrecAdUnitId;
    std::string AppOpenAdUnitID;
    engine::RoutineHandle _coLoopIntersAds;

    // Further settings.
    std::string providerName;  // "ad_platform" of the revenue events
    bool loopOnStart = false;  // start the interstitial loop with the app
    /// Where the ad service reaches analytics, attribution, the toast and the clocks.
    AdsHooks hooks = AdsHooks::Defaults();

    /// −999: the first interstitial request passes any capping time.
    static constexpr float kNeverClosed = -999.f;
    /// The earliest representable date-time (0001-01-01T00:00:00).
    static constexpr UtcTime kEarliest{std::chrono::seconds{-62135596800}};
    /// Seconds before a loop interstitial at which the warning comes up.
    static constexpr float kLoopWarningSeconds = 3.f;
    /// Real seconds: a reload never waits on a game frozen by a popup.
    static constexpr float kReloadDelaySeconds = 0.5f;
    /// The toast when a video is asked for and none is ready.
    static constexpr std::string_view kVideoNotReady = "Video not ready yet";
    static constexpr int kMaxRetryExponent = 6;

    AdsManager() = default;
    ~AdsManager() override;

    /// The SDK; set before the object is activated (the services object does).
    void SetMediation(std::unique_ptr<platform::AdMediation> mediation);
    [[nodiscard]] platform::AdMediation* mediation() const { return mediation_.get(); }
    /// Copies the deployment settings into the fields above.
    void Configure(const AdsSettings& settings);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Requests of the game.
    void ShowInterstitial(std::function<void()> actionDone, std::string_view position,
                          bool ignoreCapping) override;
    void ShowRewarded(std::function<void()> actionDone, std::string_view position) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRec() override;
    void HideMRec() override;
    /// Number of app starts, kept in the preference store under "CountOpenGame".
    [[nodiscard]] std::int32_t CountOpenGame() const override;
    /// Writes "CountOpenGame" and saves the preference store at once.
    void SetCountOpenGame(std::int32_t value);

    // App-open ads.
    [[nodiscard]] bool IsCanShowAOA() const;
    void ShowAOA(bool isFirstTime);
    /// The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    /// Initializes the mediation service if needed and loads the ads.
    void TryInitAndRequestAd();
    [[nodiscard]] bool IsNoAds() const;
    void RemoveAds();
    void StartLoopIntersAds();
    void StopLoopIntersAds();
    void ShowMessage(const std::string& msg);
    [[nodiscard]] bool CheckInternet() const;

    /// 2^min(6, attempt) real seconds: the wait before the attempt-th consecutive reload.
    [[nodiscard]] static float RetryDelay(std::int32_t attempt);

  private:
    void RegisterOperations();
    /// Runs `load` after `realSeconds` of the real clock.
    void LoadAfter(std::string_view name, std::function<void()> load, float realSeconds);
    engine::Routine LoadLater(std::function<void()> load, float realSeconds);
    void OnSdkInitialized();
    void SubscribeRevenue();
    void OnRevenuePaid(const platform::AdInfo& info);
    // Interstitials.
    void PrepareInterstitial();
    void LoadInterstitial();
    void SubscribeInterstitial();
    // Rewarded ads.
    void PrepareRewarded();
    void LoadRewarded();
    void SubscribeRewarded();
    // App-open ads.
    void LoadAppOpen();
    void ShowAOANow();
    [[nodiscard]] double SecondsSince(UtcTime then) const;
    // Banner and medium rectangle.
    void PrepareBanner();
    void CreateBanner();
    void PrepareMRec();
    // The loop.
    engine::Routine LoopIntersAds();
    void Record(std::string_view kind, std::string_view placement, bool ignoreCapping,
                bool shown) const;

    std::unique_ptr<platform::AdMediation> mediation_;
    bool sdkHandlersSubscribed_ = false;
    bool bannerHandlersSubscribed_ = false;
    bool interstitialSubscribed_ = false;
    bool rewardedSubscribed_ = false;
    bool mrecSubscribed_ = false;
    bool loopInRequest_ = false;  // the loop routine is inside its ShowInterstitial call
    bool loopAgain_ = false;
    engine::Signal<bool>::Token pauseToken_ = 0;
    engine::Subscription sceneLoaded_;
};

}  // namespace services
