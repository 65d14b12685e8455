#include "services/AdsHooks.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/QaHooks.h"
#include "platform/device/Network.h"

namespace services {

namespace {
// The house network knows no device; every player shares this user id.
constexpr const char* kLocalDeviceId = "local-device";

void RecordAnalytics(const std::string& eventName, const nlohmann::ordered_json& params) {
    std::string line = "Analytics: " + eventName;
    for (const auto& [name, value] : params.items())
        // Ad unit ids belong to the deployment: the log shows only their last digits.
        line += " " + name + "=" +
                (name == "ad_unit_name" ? MaskedAdUnitId(value.get<std::string>())
                 : value.is_string()    ? value.get<std::string>()
                                        : value.dump());
    engine::log::Info(line);
    engine::QaHooks::Record(
        "analytics", {{"event", eventName}, {"params", nlohmann::json::parse(params.dump())}});
}
}  // namespace

AdsHooks AdsHooks::Defaults() {
    AdsHooks h;
    h.attributionDeviceId = [] { return std::string(kLocalDeviceId); };
    h.attributionEvent = [](const std::string& eventName) {
        engine::log::Info("Attribution: " + eventName);
        engine::QaHooks::Record("attribution", {{"event", eventName}});
    };
    // The analytics rule for ad events: a placement always travels with its error.
    h.logAdsEvent = [](const std::string& eventName, const std::string& placement,
                       const std::string& error) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        if (!placement.empty())
            params = {{"placement", placement}, {"error", error}};
        else if (error.empty())
            params = {{"placement", placement}};
        RecordAnalytics(eventName, params);
    };
    h.logAdImpression = [](const AdImpression& i) {
        // An ordered JSON keeps the parameters in the order they are sent.
        nlohmann::ordered_json params = {{"ad_platform", i.ad_platform},
                                         {"ad_source", i.ad_source},
                                         {"ad_unit_name", i.ad_unit_name},
                                         {"ad_format", i.ad_format},
                                         {"value", i.value},
                                         {"currency", i.currency}};
        RecordAnalytics("ad_impression", params);
    };
    h.toast = [](const std::string& message) { engine::log::Info("Toast: " + message); };
    h.checkInternet = [] { return DeviceHasNetwork(); };
    h.utcNow = [] { return SystemUtcNow(); };
    return h;
}

UtcTime SystemUtcNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
}

std::string MaskedAdUnitId(const std::string& id) {
    constexpr std::size_t kVisibleTail = 4;
    if (id.size() <= kVisibleTail) return std::string(id.size(), '*');
    return std::string(id.size() - kVisibleTail, '*') + id.substr(id.size() - kVisibleTail);
}

bool DeviceHasNetwork() {
    // The system's own answer (no QA override), from the one place that asks it: the
    // network interfaces natively, the browser's online state in the page.
    return platform::Network::QuerySystem() != platform::NetworkReachability::NotReachable;
}

}  // namespace services
