/*
 * Fetches a JSON object of settings in the background and answers typed lookups, falling back to
 * defaults. FetchAsync numbers each fetch and keeps its completion; the answer lands in an inbox
 * guarded by a mutex. DeliverPending empties the inbox, has Complete judge each answer and update
 * the fetch info, and then calls the matching completion. A successful fetch replaces only
 * fetched_, while the getters read active_, so a fetch by itself changes no lookup.
 */
#include "platform/services/LocalRemoteConfigService.h"

#include <utility>

#include "engine/JsonParser.h"
#include "engine/Log.h"

namespace platform {

std::string_view FetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            // Leads to the return after the switch, which also names a value outside the
            // enumeration.
            break;
    }
    return "Pending";
}

std::string_view FailureReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
        case FetchFailureReason::None:
            break;
    }
    return "None";
}

namespace {
constexpr int kStatusTooManyRequests = 429;
// Used when a 429 answer gives no retry time.
constexpr int kDefaultThrottleSeconds = 60;
}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService(Settings settings,
                                                   std::function<engine::DateTime()> clock)
    : settings_(std::move(settings)), clock_(std::move(clock)) {}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    // Quitting must not wait for a slow server: the fetches own what they touch, and
    // letting go of them stops them without waiting.
    workers_.clear();
    Retire();
}

void LocalRemoteConfigService::FetchAsync(std::int64_t /*cacheExpirySeconds*/,
                                          std::function<void(FetchTaskState)> done) {
    info_.status = LastFetchStatus::Pending;
    info_.reason = FetchFailureReason::None;
    // The number ties an answer to its completion when several fetches are out and finish in a
    // different order.
    const std::uint64_t fetch = nextFetch_++;
    waiting_[fetch] = std::move(done);
    // The callback captures the inbox and the number rather than `this`, so a late answer does not
    // reach into the service.
    workers_.push_back(StartFetch(settings_.url, settings_.timeout,
                                  [inbox = inbox_, fetch](FetchResponse response) {
                                      const std::scoped_lock lock(inbox->mutex);
                                      inbox->arrived.push_back({fetch, std::move(response)});
                                  }));
}

void LocalRemoteConfigService::DeliverPending() {
    std::vector<Outcome> due;
    {
        // The lock covers only the swap. Completions run without it, so they can start another
        // fetch and do not hold up arriving answers.
        const std::scoped_lock lock(inbox_->mutex);
        due.swap(inbox_->arrived);
    }
    for (const Outcome& outcome : due) {
        // Runs before the completion, which therefore sees the updated info. It also runs for an
        // answer that has no completion waiting.
        const FetchTaskState state = Complete(outcome.response);
        const auto waiting = waiting_.find(outcome.fetch);
        if (waiting == waiting_.end()) continue;
        // Moved out and erased before the call, because the completion may start a fetch and so
        // change waiting_.
        const std::function<void(FetchTaskState)> done = std::move(waiting->second);
        waiting_.erase(waiting);
        if (done) done(state);
    }
}

// Each failure path leaves fetched_ alone, so the values of the last successful fetch survive.
FetchTaskState LocalRemoteConfigService::Complete(const FetchResponse& response) {
    if (!response.ok) {
        if (response.status == kStatusTooManyRequests) {
            // At 12:00:00 a retry time of 30 gives 12:00:30, and no retry time gives 12:01:00.
            info_.throttledEndTime =
                clock_().AddSeconds(response.retryAfterSeconds.value_or(kDefaultThrottleSeconds));
            Fail(FetchFailureReason::Throttled, response.error);
        } else {
            Fail(FetchFailureReason::Error, response.error);
        }
        return FetchTaskState::Faulted;
    }
    engine::JsonParser::Result values = engine::JsonParser::Parse(response.body);
    if (!values.ok()) {
        Fail(FetchFailureReason::Error, "the answer is not usable JSON (" + values.error + ")");
        return FetchTaskState::Faulted;
    }
    // Valid JSON such as [1, 2] parses but has no keys to look up, so it counts as a failure.
    if (!values.value.is_object()) {
        Fail(FetchFailureReason::Error, "the answer is not a JSON object of key to value");
        return FetchTaskState::Faulted;
    }
    fetched_ = std::move(values.value);
    // The whole record is replaced, so the throttle end must be carried over by hand or a success
    // would wipe it.
    info_ = {.status = LastFetchStatus::Success,
             .reason = FetchFailureReason::None,
             .throttledEndTime = info_.throttledEndTime,
             .fetchTime = clock_(),
             .everFetched = true};
    return FetchTaskState::Completed;
}

void LocalRemoteConfigService::Fail(FetchFailureReason reason, const std::string& why) {
    info_.status = LastFetchStatus::Failure;
    info_.reason = reason;
    engine::log::Warning("RemoteConfig: fetch failed: " + why);
}

// Null tells the getter to use its default, whether the key is missing or its value has the wrong
// type; a JSON null fails the type tests of the getters below. The pointer leads into active_ and
// holds only while that is unchanged.
const nlohmann::json* LocalRemoteConfigService::Active(
    std::string_view key, bool (*rightType)(const nlohmann::json&)) const {
    const auto it = active_.find(key);
    // The library's find also returns end() when active_ is not an object.
    if (it == active_.end()) return nullptr;
    if (rightType(*it)) return &*it;
    engine::log::Warning("RemoteConfig: \"" + std::string(key) +
                         "\" has a value of the wrong type; the default applies");
    return nullptr;
}

const ConfigValue* LocalRemoteConfigService::Default(std::string_view key) const {
    const auto it = defaults_.find(key);
    return it == defaults_.end() ? nullptr : &it->second;
}

bool LocalRemoteConfigService::GetBool(std::string_view key) const {
    // Nothing is converted: 1 or "true" is the wrong type here, and the default applies.
    if (const auto* v = Active(key, [](const nlohmann::json& j) { return j.is_boolean(); }))
        return v->get<bool>();
    const ConfigValue* d = Default(key);
    // False when there is no default or it is not a bool.
    return d && std::holds_alternative<bool>(*d) && std::get<bool>(*d);
}

double LocalRemoteConfigService::GetDouble(std::string_view key) const {
    // Accepts whole and fractional numbers alike, so 3 reads as 3.0.
    if (const auto* v = Active(key, [](const nlohmann::json& j) { return j.is_number(); }))
        return v->get<double>();
    const ConfigValue* d = Default(key);
    // A default counts only if held as a 32-bit integer: 5 gives 5.0, and no default gives 0.0.
    return d && std::holds_alternative<std::int32_t>(*d) ? std::get<std::int32_t>(*d) : 0.0;
}

std::string LocalRemoteConfigService::GetString(std::string_view key) const {
    if (const auto* v = Active(key, [](const nlohmann::json& j) { return j.is_string(); }))
        return v->get<std::string>();
    const ConfigValue* d = Default(key);
    // Empty when neither source has a string, so callers cannot tell that from a configured empty
    // text.
    return d && std::holds_alternative<std::string>(*d) ? std::get<std::string>(*d) : std::string();
}

}  // namespace platform
