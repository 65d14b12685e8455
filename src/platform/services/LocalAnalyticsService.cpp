/*
 * Records events and user properties in the QA journal and the store, with a log line for events,
 * and answers dependency checks from a counter. Each way of logging an event reduces its
 * parameters to one JSON array of [key, value] pairs and passes it to Write. Check results are
 * queued by CheckDependencies, and their callbacks run only when DeliverPending is called.
 */
#include "platform/services/LocalAnalyticsService.h"

#include <utility>

#include "engine/Log.h"
#include "engine/QaHooks.h"

namespace platform {

std::string_view DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

namespace {
// Strings are taken as they are because dump() would put them in quotes.
std::string ValueText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Ad unit ids belong to the deployment: the log shows only their last four characters.
std::string LoggedValue(const nlohmann::json& key, const nlohmann::json& value) {
    constexpr std::size_t kVisibleTail = 4;
    std::string text = ValueText(value);
    if (ValueText(key) != "ad_unit_name" || text.size() <= kVisibleTail) return text;
    // A ten-character "abcdef1234" is logged as "******1234"; a text of four characters or fewer
    // is logged whole.
    return std::string(text.size() - kVisibleTail, '*') + text.substr(text.size() - kVisibleTail);
}
}  // namespace

LocalAnalyticsService::LocalAnalyticsService(const std::filesystem::path& directory,
                                             Settings settings,
                                             std::function<engine::DateTime()> clock)
    : store_(directory), settings_(settings), clock_(std::move(clock)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
    Retire();
}

void LocalAnalyticsService::LogEvent(std::string_view name, const Params& params) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : params) list.push_back({key, value});
    Write(name, list);
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view param, double value) {
    // The explicit array() matters: a plain brace list holding one string-and-value pair would
    // become a JSON object, and Write expects pairs it can index.
    Write(name, nlohmann::json::array({{param, value}}));
}

void LocalAnalyticsService::LogTypedEvent(std::string_view name, const TypedParams& params) {
    nlohmann::json list = nlohmann::json::array();
    // The visitor stores whichever alternative the variant holds under its own JSON type.
    for (const auto& param : params)
        std::visit([&list, &key = param.first](const auto& v) { list.push_back({key, v}); },
                   param.second);
    Write(name, list);
}

void LocalAnalyticsService::Write(std::string_view name, const nlohmann::json& params) {
    std::string line = "Analytics: " + std::string(name);
    for (const auto& pair : params)
        line += " " + ValueText(pair[0]) + "=" + LoggedValue(pair[0], pair[1]);
    engine::log::Info(line);
    engine::QaHooks::Record("analytics", {{"event", name}, {"params", params}});
    // The log and the journal have the event by now, so a closed store loses only the row.
    if (!store_.isOpen()) return WarnDroppedOnce();
    store_.AddEvent(clock_(), name, params);
}

void LocalAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    engine::QaHooks::Record("analytics", {{"property", name}, {"value", value}});
    if (!store_.isOpen()) return WarnDroppedOnce();
    store_.AddUserProperty(clock_(), name, value);
}

void LocalAnalyticsService::WarnDroppedOnce() {
    // One flag serves events and properties alike, so the warning appears once per service.
    if (warnedDropped_) return;
    warnedDropped_ = true;
    engine::log::Warning("Analytics: no database, events and properties are not kept");
}

void LocalAnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> done) {
    ++checks_;
    // With readyOnCheck at 3, checks 1 and 2 report unavailable, and the third and later ones
    // available. The status is settled here, not at delivery.
    const bool ready = settings_.readyOnCheck > 0 && checks_ >= settings_.readyOnCheck;
    pending_.push_back({std::move(done),
                        ready ? DependencyStatus::Available : DependencyStatus::UnavailableOther});
}

void LocalAnalyticsService::DeliverPending() {
    // A completion may start another check; that one waits for the next delivery.
    std::vector<Pending> due = std::exchange(pending_, {});
    for (Pending& p : due)
        if (p.done) p.done(p.status);
}

}  // namespace platform
