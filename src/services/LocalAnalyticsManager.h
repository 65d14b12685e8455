#pragma once
// The local analytics service: every event and user property goes to the log
// ("Analytics: level_up level=6") and to the QA "analytics" journal; nothing is sent.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ServiceRequests.h"
#include "engine/Component.h"

namespace services {

class LocalAnalyticsManager final : public engine::Component, public core::AnalyticsManager {
  public:
    /// Parameters in the order they are sent: name, value.
    using Params = std::vector<std::pair<std::string, std::string>>;

    LocalAnalyticsManager() = default;
    ~LocalAnalyticsManager() override;

    void OnDestroy() override;

    void LogLevelStartNoParamEvent() override;
    void LogLevelUpEvent(const std::string& level) override;
    void LogLevelFailEvent(const std::string& level) override;
    void LogLevelCompleteEvent(const std::string& level, const std::string& timeplayed) override;
    void SetUserproperties(const std::string& nameP, const std::string& valP) override;

    /// Logs one event with its parameters.
    void LogEvent(std::string_view eventName, const Params& params = {});
};

}  // namespace services
