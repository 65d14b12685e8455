/*
 * Turns the game's log calls into analytics events and user properties. The Log methods go through
 * Send, and Send goes through Guarded, which looks the service up anew on each call; what cannot
 * be delivered is logged and dropped, not queued. While enabled, the component also listens for
 * the OnInitDone signal of AnalyticsServiceManager, which makes it update the play dates in the
 * save store and set three user properties. Instance belongs to the first object that wakes.
 */
#include "services/AnalyticsManager.h"

#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "platform/files/SaveStore.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsServiceManager.h"

namespace services {

namespace {
// Keys in the save store: after a change of text, values saved earlier would no longer be found.
// "days_played" is also the name of a user property, spelled separately below.
constexpr std::string_view kFirstTimePlay = "firstTimePlay";
constexpr std::string_view kLastTimePlay = "lastTimePlay";
constexpr std::string_view kDaysPlayed = "days_played";
constexpr std::string_view kHighLevel = "high_level";
constexpr double kSecondsPerDay = static_cast<double>(engine::DateTime::kSecondsPerDay);

// Runs one call on the service and turns a std::exception into an error line naming what was lost.
// The call has finished or failed by the time this returns, so the lambdas may capture their
// arguments by reference.
void Guarded(std::string_view what, const std::function<void(platform::AnalyticsService&)>& call) {
    try {
        platform::AnalyticsService* service = platform::AnalyticsService::Instance();
        if (!service) throw platform::AnalyticsError("the analytics service is not running");
        call(*service);
    } catch (const std::exception& e) {
        engine::log::Error("Analytics: " + std::string(what) + " lost: " + e.what());
    }
}
}  // namespace

// Repeats the steps of OnDestroy for an object that goes without it. Instance is cleared only when
// it points here, so the end of a second manager leaves the first registered.
AnalyticsManager::~AnalyticsManager() {
    Retire();
    if (Instance == this) Instance = nullptr;
}

void AnalyticsManager::Awake() {
    if (Instance && Instance != this) {
        engine::log::Warning("Analytics: a second AnalyticsManager stays idle");
        return;
    }
    Instance = this;
}

void AnalyticsManager::OnEnable() {
    // The handler captures this, so the subscription may not outlive the object; OnDisable and
    // OnDestroy both reset it.
    onInitDone_ = engine::Subscription(AnalyticsServiceManager::OnInitDone,
                                       [this] { AnalyticsServiceManager_OnInitDone(); });
}

void AnalyticsManager::OnDisable() {
    onInitDone_.Reset();
}

void AnalyticsManager::OnDestroy() {
    onInitDone_.Reset();
    Retire();
    if (Instance == this) Instance = nullptr;
}

engine::DateTime AnalyticsManager::Now() const {
    return clock ? clock() : engine::DateTime::LocalNow();
}

void AnalyticsManager::Send(std::string_view eventName,
                            const platform::AnalyticsService::Params& params) {
    Guarded(eventName, [&](platform::AnalyticsService& s) { s.LogEvent(eventName, params); });
}

void AnalyticsManager::LogLevelStartEvent(const std::string& level) {
    Send(AnalyticsEvent::LEVEL_START, {{"level", level}});
}

void AnalyticsManager::LogLevelStartNoParamEvent() {
    Send(AnalyticsEvent::LEVEL_START, {});
}

void AnalyticsManager::LogLevelCompleteEvent(const std::string& level,
                                             const std::string& timeplayed) {
    Send(AnalyticsEvent::LEVEL_COMPLETE, {{"level", level}, {"timeplayed", timeplayed}});
}

void AnalyticsManager::LogLevelCompleteNoParamEvent() {
    Send(AnalyticsEvent::LEVEL_COMPLETE, {});
}

void AnalyticsManager::LogLevelFailEvent(const std::string& level) {
    Send(AnalyticsEvent::LEVEL_FAIL, {{"level", level}});
}

void AnalyticsManager::LogLevelFailEvent(const std::string& level, const std::string& failCount) {
    Send(AnalyticsEvent::LEVEL_FAIL, {{"level", level}, {"failcount", failCount}});
}

void AnalyticsManager::LogLevelFailNoParamEvent() {
    Send(AnalyticsEvent::LEVEL_FAIL, {});
}

void AnalyticsManager::LogLevelUpEvent(const std::string& level) {
    Send("level_up", {{"level", level}});
}

void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName,
                                                   const std::string& value,
                                                   const std::string& source) {
    Send(AnalyticsEvent::EARN_VIRTUAL_CURRENCY,
         {{"virtualCurrencyName", virtualCurrencyName}, {"value", value}, {"source", source}});
}

void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName,
                                                    const std::string& value,
                                                    const std::string& item_name) {
    Send(
        AnalyticsEvent::SPEND_VIRTUAL_CURRENCY,
        {{"virtualCurrencyName", virtualCurrencyName}, {"value", value}, {"item_name", item_name}});
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    if (!placement.empty())
        Send(eventName, {{"placement", placement}, {"error", error}});
    else if (error.empty())
        Send(eventName, {{"placement", placement}});
    else
        Send(eventName, {});
}

// The text is joined without a separator: "7" gives "level_checkpoint7".
void AnalyticsManager::LogEventCheckPoint(const std::string& table) {
    Send(std::string(AnalyticsEvent::LEVEL_CHECKPOINT) + table, {});
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    Send(eventName, {});
}

void AnalyticsManager::SetUserproperties(const std::string& nameP, const std::string& valP) {
    engine::log::Info("SetUserproperties:" + nameP + "-" + valP);
    Guarded("user property " + nameP,
            [&](platform::AnalyticsService& s) { s.SetUserProperty(nameP, valP); });
}

void AnalyticsManager::AnalyticsServiceManager_OnInitDone() {
    platform::SaveStore* save = platform::SaveStore::Instance();
    if (!save) {
        engine::log::Error("Analytics: no save store; the play-day properties are not set");
        return;
    }
    // Read once, so that the comparisons and stored dates below share one instant, even around
    // midnight.
    const engine::DateTime now = Now();
    // The old value must be read before the next line overwrites it. On a first run it falls back
    // to now, so the days match and nothing is added to days_played.
    const engine::DateTime previousStart = save->GetDateTime(kLastTimePlay, now);
    save->SetDateTime(kLastTimePlay, now);

    const bool firstStored = save->HasKey(kFirstTimePlay);
    const engine::DateTime firstPlay = save->GetDateTime(kFirstTimePlay, now);
    if (!firstStored) save->SetDateTime(kFirstTimePlay, now);

    // Only the day of the month counts, not the whole date.
    std::int32_t daysPlayed = save->GetInt(kDaysPlayed, 1);
    // With the last start on the 4th and now the 5th, a stored 3 becomes 4; a second start on the
    // 5th leaves it at 4.
    if (previousStart.Day() != now.Day()) save->SetInt(kDaysPlayed, ++daysPlayed);

    std::int64_t retention = 0;
    if (firstPlay.Day() != now.Day()) {
        const auto elapsed =
            static_cast<double>(now.SecondsSince1970() - firstPlay.SecondsSince1970());
        // Counts whole 24-hour spans: from the 4th at 20:00 to the 5th at 08:00 is 0.5 and gives
        // 0; 36 hours are 1.5 and give 1.
        retention = static_cast<std::int64_t>(std::floor(elapsed / kSecondsPerDay));
    }
    // A missing key counts as 0 and gives level 1; a stored 4 gives 5.
    const std::int32_t level = save->GetInt(kHighLevel, 0) + 1;

    SetUserproperties("level", std::to_string(level));
    SetUserproperties("retent_type", std::to_string(retention));
    SetUserproperties("days_played", std::to_string(daysPlayed));
}

}  // namespace services
