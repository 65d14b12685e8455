/*
 * Builds the analytics and remote configuration services together with the settings for their
 * user, handing all three the same clock so that their times agree.
 */
#include "app/shell/AnalyticsSetup.h"

#include <chrono>

namespace app {

namespace {
constexpr double kMillisecondsPerSecond = 1000.0;
}  // namespace

std::unique_ptr<AnalyticsPlatform> StartAnalyticsPlatform(const std::string& dataDir,
                                                          const AnalyticsData& data,
                                                          const std::string& remoteConfigUrl,
                                                          std::function<engine::DateTime()> clock) {
    auto p = std::make_unique<AnalyticsPlatform>();
    p->analytics = std::make_unique<platform::LocalAnalyticsService>(
        dataDir, platform::LocalAnalyticsService::Settings{data.readyOnCheck}, clock);
    // The timeout is given in seconds, possibly with a fraction, and the cast cuts it to whole
    // milliseconds: 2.5 becomes 2500, and anything under 0.001 becomes 0.
    const auto timeout = std::chrono::milliseconds(
        static_cast<long long>(data.fetchTimeoutSeconds * kMillisecondsPerSecond));
    p->remoteConfig = std::make_unique<platform::LocalRemoteConfigService>(
        platform::LocalRemoteConfigService::Settings{
            remoteConfigUrl.empty() ? data.remoteConfigUrl : remoteConfigUrl, timeout},
        clock);
    p->settings = {clock, data.testOpenAdUnitId, data.testNativeAdUnitId};
    return p;
}

}  // namespace app
