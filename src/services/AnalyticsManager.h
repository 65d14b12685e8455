#pragma once
// The game's one gateway to the analytics service. Fire-and-forget: a failure inside the
// service is written to the error log and never reaches the caller. When the service
// reports ready it derives the "level", "retent_type" and "days_played" user properties
// from the save store ("high_level", "firstTimePlay", "lastTimePlay", "days_played").
#include <functional>
#include <string>

#include "core/ServiceRequests.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "platform/services/AnalyticsService.h"

namespace services {

class AnalyticsManager final : public engine::Component, public core::AnalyticsManager {
  public:
    static inline engine::Ref<AnalyticsManager> Instance;

    /// Setting: the game's calendar (the local clock when unset).
    std::function<engine::DateTime()> clock;

    ~AnalyticsManager() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LogLevelStartEvent(const std::string& level);
    void LogLevelStartNoParamEvent() override;
    void LogLevelCompleteEvent(const std::string& level, const std::string& timeplayed) override;
    void LogLevelCompleteNoParamEvent();
    void LogLevelFailEvent(const std::string& level) override;
    void LogLevelFailEvent(const std::string& level, const std::string& failCount);
    void LogLevelFailNoParamEvent();
    void LogLevelUpEvent(const std::string& level) override;
    void LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName,
                                     const std::string& value, const std::string& source);
    void LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName,
                                      const std::string& value, const std::string& item_name);
    /// The ad funnel: "placement" and "error" when placement is set; "placement" alone when
    /// both are empty; no parameters for an error without a placement.
    void LogAdsEvent(const std::string& eventName, const std::string& placement,
                     const std::string& error);
    /// Sends "level_checkpoint" with `table` appended, no parameters.
    void LogEventCheckPoint(const std::string& table);
    void LogEvent(const std::string& eventName);
    void SetUserproperties(const std::string& nameP, const std::string& valP) override;

    /// The ready-signal handler: stores the play dates and sets the three user properties.
    void AnalyticsServiceManager_OnInitDone();

  private:
    void Send(std::string_view eventName, const platform::AnalyticsService::Params& params);
    [[nodiscard]] engine::DateTime Now() const;

    engine::Subscription onInitDone_;
};

}  // namespace services
