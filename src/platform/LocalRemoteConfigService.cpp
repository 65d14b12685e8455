/*
 * Serves configuration values by key, from active_ first and defaults_ second, and runs the
 * fetches. FetchAsync marks info_ as pending and starts a fetch whose callback only queues the
 * answer under arrivedMutex_. DeliverPending later takes the queue, lets Complete update info_ and
 * fetched_, and runs the caller's callback on its own thread. Complete does not touch active_,
 * which the getters read, so a new answer alone changes no value they return.
 */
#include "platform/LocalRemoteConfigService.h"

#include <utility>

#include "engine/Log.h"

namespace platform {

std::string_view FetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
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
constexpr int kDefaultThrottleSeconds = 60;
}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService(Settings settings,
                                                   std::function<engine::DateTime()> clock)
    : settings_(std::move(settings)), clock_(std::move(clock)) {}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    workers_.clear();  // joins, before the queue they write to goes
    Retire();
}

void LocalRemoteConfigService::FetchAsync(std::int64_t /*cacheExpirySeconds*/,
                                          std::function<void(FetchTaskState)> done) {
    info_.status = LastFetchStatus::Pending;
    info_.reason = FetchFailureReason::None;
    workers_.push_back(StartFetch(settings_.url, settings_.timeout,
                                  [this, done = std::move(done)](FetchResponse response) mutable {
                                      // Natively this runs on the worker thread, so it touches
                                      // nothing but the locked queue; info_ and the call to done
                                      // are left to DeliverPending.
                                      const std::scoped_lock lock(arrivedMutex_);
                                      arrived_.push_back({std::move(response), std::move(done)});
                                  }));
}

void LocalRemoteConfigService::DeliverPending() {
    std::vector<Outcome> due;
    {
        const std::scoped_lock lock(arrivedMutex_);
        // The swap keeps the lock short and out of the callbacks, so workers can go on queueing
        // while those run; what arrives meanwhile waits for the next call.
        due.swap(arrived_);
    }
    for (const Outcome& outcome : due) {
        const FetchTaskState state = Complete(outcome.response);
        if (outcome.done) outcome.done(state);
    }
}

FetchTaskState LocalRemoteConfigService::Complete(const FetchResponse& response) {
    if (!response.ok) {
        if (response.status == kStatusTooManyRequests) {
            // A 429 with Retry-After 120 puts the end 120 seconds from now; without a usable
            // header it is 60 seconds.
            info_.throttledEndTime =
                clock_().AddSeconds(response.retryAfterSeconds.value_or(kDefaultThrottleSeconds));
            Fail(FetchFailureReason::Throttled, response.error);
        } else {
            Fail(FetchFailureReason::Error, response.error);
        }
        return FetchTaskState::Faulted;
    }
    nlohmann::json values = nlohmann::json::parse(response.body, nullptr, false);
    // This also catches text that failed to parse, since a discarded value is not an object. On
    // either failure fetched_ keeps its earlier content.
    if (!values.is_object()) {
        Fail(FetchFailureReason::Error, "the answer is not a JSON object of key to value");
        return FetchTaskState::Faulted;
    }
    fetched_ = std::move(values);
    // The whole struct is replaced, so throttledEndTime has to be carried over from the old one.
    // Fail changes only status and reason, so fetchTime and everFetched survive a later failure.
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

// Returns a pointer into active_, good only until active_ changes, or nullptr when the key is
// absent or rightType rejects its value. The getters then turn to Default, so a value of the wrong
// type never reaches get, which could throw.
const nlohmann::json* LocalRemoteConfigService::Active(
    std::string_view key, bool (*rightType)(const nlohmann::json&)) const {
    const auto it = active_.find(key);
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
    if (const auto* v = Active(key, [](const nlohmann::json& j) { return j.is_boolean(); }))
        return v->get<bool>();
    const ConfigValue* d = Default(key);
    return d && std::holds_alternative<bool>(*d) && std::get<bool>(*d);
}

double LocalRemoteConfigService::GetDouble(std::string_view key) const {
    if (const auto* v = Active(key, [](const nlohmann::json& j) { return j.is_number(); }))
        return v->get<double>();
    const ConfigValue* d = Default(key);
    // Only an int32 default counts here: 5 gives 5.0, and a missing default or another type gives
    // 0.0. An active value may be an integer or a fraction, as is_number takes both.
    return d && std::holds_alternative<std::int32_t>(*d) ? std::get<std::int32_t>(*d) : 0.0;
}

std::string LocalRemoteConfigService::GetString(std::string_view key) const {
    if (const auto* v = Active(key, [](const nlohmann::json& j) { return j.is_string(); }))
        return v->get<std::string>();
    const ConfigValue* d = Default(key);
    return d && std::holds_alternative<std::string>(*d) ? std::get<std::string>(*d) : std::string();
}

}  // namespace platform
