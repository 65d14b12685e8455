/*
 * Turns each analytics call into one log line and one journal record. The level methods only name
 * their event and parameters and pass them to LogEvent, which writes both outputs; user properties
 * take their own path.
 */
#include "services/LocalAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/QaHooks.h"

namespace services {

LocalAnalyticsManager::~LocalAnalyticsManager() {
    Retire();
}

void LocalAnalyticsManager::OnDestroy() {
    Retire();
}

void LocalAnalyticsManager::LogLevelStartNoParamEvent() {
    LogEvent("level_start");
}

void LocalAnalyticsManager::LogLevelUpEvent(const std::string& level) {
    LogEvent("level_up", {{"level", level}});
}

void LocalAnalyticsManager::LogLevelFailEvent(const std::string& level) {
    LogEvent("level_fail", {{"level", level}});
}

void LocalAnalyticsManager::LogLevelCompleteEvent(const std::string& level,
                                                  const std::string& timeplayed) {
    LogEvent("level_complete", {{"level", level}, {"timeplayed", timeplayed}});
}

// Bypasses LogEvent, so these records carry "property" and "value" instead of "event" and
// "params".
void LocalAnalyticsManager::SetUserproperties(const std::string& nameP, const std::string& valP) {
    engine::log::Info("SetUserproperties:" + nameP + "-" + valP);
    engine::QaHooks::Record("analytics", {{"property", nameP}, {"value", valP}});
}

void LocalAnalyticsManager::LogEvent(std::string_view eventName, const Params& params) {
    std::string line = "Analytics: " + std::string(eventName);
    // Starts as an explicit object so that an event without parameters records {} rather than
    // null.
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [name, value] : params) {
        line += " " + name + "=" + value;
        // A repeated name keeps only its last value here, while the log line shows each one in
        // order.
        fields[name] = value;
    }
    engine::log::Info(line);
    engine::QaHooks::Record("analytics", {{"event", eventName}, {"params", fields}});
}

}  // namespace services
