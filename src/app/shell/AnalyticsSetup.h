#pragma once
// The analytics and remote configuration service stand-ins of the app, made before the
// services object that talks to them.
#include <functional>
#include <memory>
#include <string>

#include "app/data/AnalyticsData.h"
#include "engine/DateTime.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalRemoteConfigService.h"
#include "services/AnalyticsSettings.h"

namespace app {

struct AnalyticsPlatform {
    std::unique_ptr<platform::LocalAnalyticsService> analytics;
    std::unique_ptr<platform::LocalRemoteConfigService> remoteConfig;
    services::AnalyticsSettings settings;  // for the services object
};

/// `remoteConfigUrl` (the command line's) wins over the data file's when not empty.
[[nodiscard]] std::unique_ptr<AnalyticsPlatform> StartAnalyticsPlatform(
    const std::string& dataDir, const AnalyticsData& data, const std::string& remoteConfigUrl,
    std::function<engine::DateTime()> clock);

}  // namespace app
