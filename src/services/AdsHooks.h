#pragma once
// Where the ad service reaches out: the attribution service (device id, in-app events),
// the analytics service (the rewarded funnel and "ad_impression"), the toast, the
// device's reachability and the UTC clock. The defaults write to the log and the QA
// journals ("attribution", "analytics", "toast"); the services object wires in the real
// services where they exist, tests put recorders here.
#include <chrono>
#include <functional>
#include <string>

namespace services {

/// The "ad_impression" parameters, in the order they are sent.
struct AdImpression {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    double value = 0.0;
    std::string currency = "USD";
};

/// A UTC instant to the microsecond: time away and the app-open capping count fractions
/// of a second.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The system's UTC clock at its full resolution (down to the microsecond).
[[nodiscard]] UtcTime SystemUtcNow();

struct AdsHooks {
    std::function<std::string()> attributionDeviceId;
    std::function<void(const std::string& eventName)> attributionEvent;
    /// AnalyticsManager.LogAdsEvent(eventName, placement, error).
    std::function<void(const std::string& eventName, const std::string& placement,
                       const std::string& error)>
        logAdsEvent;
    std::function<void(const AdImpression& impression)> logAdImpression;
    std::function<void(const std::string& message)> toast;
    std::function<bool()> checkInternet;
    std::function<UtcTime()> utcNow;

    [[nodiscard]] static AdsHooks Defaults();
};

/// An ad unit id fit for the log: only its last four digits show.
[[nodiscard]] std::string MaskedAdUnitId(const std::string& id);

/// True when a network interface other than loopback is up and running.
[[nodiscard]] bool DeviceHasNetwork();

}  // namespace services
