/*
 * Records what the game asks of its ad and analytics services in public lists that tests compare
 * in call order. An interstitial finishes at once by running its callback inside the call, while a
 * rewarded ad keeps its callback in pendingReward until the test runs it. Requests without a
 * record do nothing.
 */
#pragma once
// Ad and analytics services that only remember what the game asked of them. Each becomes
// the live service while it exists.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ServiceRequests.h"

namespace core::testing {

class RecordingAds final : public AdsManager {
  public:
    struct Interstitial {
        std::string position;
        bool ignoreCapping = false;
        // Lets a test compare placement and capping flag in one step.
        bool operator==(const Interstitial&) const = default;
    };
    // Retires before the lists are destroyed, since a destructor's body runs ahead of its members'
    // destruction.
    ~RecordingAds() override { Retire(); }

    void ShowInterstitial(std::function<void()> actionDone, std::string_view position,
                          bool ignoreCapping) override {
        // Recorded before the callback runs, so an ad requested from inside the callback is listed
        // after this one.
        interstitials.push_back({std::string(position), ignoreCapping});
        if (actionDone) actionDone();
    }
    void ShowRewarded(std::function<void()> actionDone, std::string_view position) override {
        rewarded.emplace_back(std::string(position));
        // Holds only the latest callback; a second request replaces the first one's, which then
        // never runs from here.
        pendingReward = std::move(actionDone);
    }
    void ShowBanner() override { ++banners; }
    void HideBanner() override {}
    void ShowMRec() override {}
    void HideMRec() override {}
    [[nodiscard]] std::int32_t CountOpenGame() const override { return 0; }

    std::vector<Interstitial> interstitials;
    std::vector<std::string> rewarded;
    std::function<void()> pendingReward;
    int banners = 0;  // ShowBanner calls
};

class RecordingAnalytics final : public AnalyticsManager {
  public:
    ~RecordingAnalytics() override { Retire(); }

    void LogLevelStartNoParamEvent() override { events.emplace_back("level_start"); }
    void LogLevelUpEvent(const std::string& level) override {
        events.push_back("level_up " + level);
    }
    void LogLevelFailEvent(const std::string& level) override {
        events.push_back("level_fail " + level);
    }
    void LogLevelCompleteEvent(const std::string& level, const std::string& timeplayed) override {
        // Level "3" and time "75" become "level_complete 3 75".
        events.push_back("level_complete " + level + " " + timeplayed);
    }
    void SetUserproperties(const std::string& nameP, const std::string& valP) override {
        events.push_back("property " + nameP + "=" + valP);
    }

    std::vector<std::string> events;
};

}  // namespace core::testing
