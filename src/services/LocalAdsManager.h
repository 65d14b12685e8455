#pragma once
// The local ad service: no network and no real ads. Interstitials show nothing and go on
// at once; a rewarded request plays a stand-in video (a full-screen countdown on the real
// clock, so it runs while the game is frozen) and then grants the reward. Every request
// is logged and recorded in the QA "ads" journal.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/ServiceRequests.h"
#include "engine/Component.h"
#include "engine/Notification.h"
#include "engine/Routine.h"

namespace services {

class RewardedVideoPanel;

class LocalAdsManager final : public engine::Component, public core::AdsManager {
  public:
    /// Default length of the stand-in rewarded video, real seconds.
    static constexpr float kDefaultRewardedSeconds = 3.f;

    LocalAdsManager() = default;
    ~LocalAdsManager() override;

    // Settings, set before the object is activated.
    /// False: rewarded requests show nothing and never grant.
    bool rewardedAvailable = true;
    float rewardedSeconds = kDefaultRewardedSeconds;
    RewardedVideoPanel* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void SetRewardedAvailable(bool available);
    [[nodiscard]] bool bannerVisible() const { return bannerVisible_; }
    [[nodiscard]] bool mrecVisible() const { return mrecVisible_; }
    /// A rewarded video is playing.
    [[nodiscard]] bool rewardedShowing() const { return showing_; }

    void ShowInterstitial(std::function<void()> actionDone, std::string_view position,
                          bool ignoreCapping) override;
    void ShowRewarded(std::function<void()> actionDone, std::string_view position) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRec() override;
    void HideMRec() override;
    /// The "CountOpenGame" preference; 0 when absent or when there is no preference store.
    [[nodiscard]] std::int32_t CountOpenGame() const override;

  private:
    engine::Routine PlayRewarded(std::function<void()> reward, std::string placement);
    void CancelRewarded();
    void SetAdVisible(bool& flag, bool visible, std::string_view kind);

    bool bannerVisible_ = false;
    bool mrecVisible_ = false;
    bool showing_ = false;
    engine::RoutineHandle video_;
    engine::Subscription sceneLoaded_;
};

}  // namespace services
