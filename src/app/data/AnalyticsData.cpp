/*
 * Overlays the optional "analytics" and "remoteConfig" settings on the defaults already in
 * GameData. Each key is tested with Has first, so an absent one leaves its default, while a
 * present one must pass DataReader's checks; a null counts as present and is refused.
 */
#include "app/data/AnalyticsData.h"

#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "platform/services/FetchResponse.h"

namespace app {

namespace {
constexpr int kMaxReadyOnCheck = 60;  // the start-up makes no more checks than this
constexpr float kMinTimeoutSeconds = 0.1f;
constexpr float kMaxTimeoutSeconds = 60.f;
}  // namespace

void ReadAnalytics(const DataReader& root, GameData& data) {
    if (!root.Has("services")) return;
    const DataReader services = root.Object("services");
    AnalyticsData& a = data.analytics;
    if (services.Has("analytics")) {
        const DataReader analytics = services.Object("analytics");
        if (analytics.Has("readyOnCheck"))
            a.readyOnCheck = analytics.Int("readyOnCheck", 0, kMaxReadyOnCheck);
    }
    if (!services.Has("remoteConfig")) return;
    const DataReader remote = services.Object("remoteConfig");
    if (remote.Has("url")) {
        // Empty text is let through here so that AddressProblem alone judges the address; its
        // answer, when not empty, becomes part of the error.
        a.remoteConfigUrl = remote.String("url", true);
        if (const std::string problem = platform::AddressProblem(a.remoteConfigUrl);
            !problem.empty())
            remote.Fail("services.remoteConfig.url", "an http:// or file:// address (" + problem + ")");
    }
    if (remote.Has("timeoutSeconds"))
        a.fetchTimeoutSeconds =
            remote.Float("timeoutSeconds", kMinTimeoutSeconds, kMaxTimeoutSeconds);
    // An empty id is refused; leaving the key out is the way to keep the default.
    if (remote.Has("testOpenAdUnitId")) a.testOpenAdUnitId = remote.String("testOpenAdUnitId");
    if (remote.Has("testNativeAdUnitId"))
        a.testNativeAdUnitId = remote.String("testNativeAdUnitId");
}

}  // namespace app
