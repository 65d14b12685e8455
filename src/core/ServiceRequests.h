#pragma once
// What the game asks of the ad and analytics services. The services live above the game
// folders, so the game calls these interfaces; the service layer provides the live ones.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace core {

class AdsManager {
  public:
    virtual ~AdsManager() = default;
    /// The live ad service; null before the services start.
    [[nodiscard]] static AdsManager* Instance() { return instance_; }

    /// Never blocks: either an ad shows and actionDone runs once it closed or failed, or
    /// nothing shows and actionDone runs before this returns. ignoreCapping waives only
    /// the minimum time between two full-screen ads.
    virtual void ShowInterstitial(std::function<void()> actionDone, std::string_view position,
                                  bool ignoreCapping) = 0;
    /// actionDone runs only when the ad grants its reward; with no ad ready nothing shows.
    virtual void ShowRewarded(std::function<void()> actionDone, std::string_view position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    /// How many times the app has been started.
    [[nodiscard]] virtual std::int32_t CountOpenGame() const = 0;

  protected:
    AdsManager() { instance_ = this; }
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;
    void Retire() {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    static inline AdsManager* instance_ = nullptr;
};

/// Fire-and-forget: nothing is returned and no failure reaches the caller. Levels are
/// sent counted from 1; numbers travel as decimal text.
class AnalyticsManager {
  public:
    virtual ~AnalyticsManager() = default;
    [[nodiscard]] static AnalyticsManager* Instance() { return instance_; }

    virtual void LogLevelStartNoParamEvent() = 0;
    virtual void LogLevelUpEvent(const std::string& level) = 0;
    virtual void LogLevelFailEvent(const std::string& level) = 0;
    virtual void LogLevelCompleteEvent(const std::string& level, const std::string& timeplayed) = 0;
    virtual void SetUserproperties(const std::string& nameP, const std::string& valP) = 0;

  protected:
    AnalyticsManager() { instance_ = this; }
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;
    void Retire() {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    static inline AnalyticsManager* instance_ = nullptr;
};

/// Shorthands that tolerate a missing service (tests, start-up).
void RequestInterstitial(std::string_view position, bool ignoreCapping);
void RequestRewarded(std::function<void()> onReward, std::string_view position);

}  // namespace core
