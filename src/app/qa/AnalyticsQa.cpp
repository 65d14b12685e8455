/*
 * Adds two parts to the "services" state, one for the analytics start-up and one for the remote
 * configuration with its last fetch. Each lambda looks up the service instance when it is called,
 * so registration does not depend on the services already running. A service without an instance
 * shows as null.
 */
#include "app/qa/AnalyticsQa.h"

#include "app/qa/StartupQa.h"
#include "engine/QaHooks.h"
#include "platform/services/RemoteConfigService.h"
#include "services/AnalyticsServiceManager.h"
#include "services/RemoteConfigControl.h"

namespace app {

using nlohmann::json;

namespace {
json FetchJson() {
    const platform::RemoteConfigService* service = platform::RemoteConfigService::Instance();
    if (!service) return nullptr;
    // One copy of the fetch information feeds all four fields, so they describe the same moment.
    // lastFetchTime is null until a fetch has been made, instead of a default time.
    const platform::FetchInfo info = service->Info();
    return {{"status", platform::FetchStatusName(info.status)},
            {"failureReason", platform::FailureReasonName(info.reason)},
            {"throttledEndTime", info.throttledEndTime.ToIso()},
            {"lastFetchTime", info.everFetched ? json(info.fetchTime.ToIso()) : json(nullptr)}};
}

// The "fetch" field can be null by itself, since the fetch service is looked up separately from
// the configuration fields.
json RemoteConfigJson() {
    const services::RemoteConfigControl* r = services::RemoteConfigControl::Instance;
    if (!r) return nullptr;
    return {{"open_ad_on_off", r->open_ad_on_off},
            {"offline_play_on_off", r->offline_play_on_off},
            {"inter_ad_capping_time", r->inter_ad_capping_time},
            {"open_ad_capping_time", r->open_ad_capping_time},
            {"OPEN_AD_UNIT_ID", r->OPEN_AD_UNIT_ID},
            {"OPEN_AD_UNIT_ID_IOS", r->OPEN_AD_UNIT_ID_IOS},
            {"NATIVE_AD_UNIT_ID", r->NATIVE_AD_UNIT_ID},
            {"NATIVE_AD_UNIT_ID_IOS", r->NATIVE_AD_UNIT_ID_IOS},
            {"inter_ad_loop_time", r->inter_ad_loop_time},
            {"time_pause_to_show_AOA", r->time_pause_to_show_AOA},
            {"fetch", FetchJson()}};
}
}  // namespace

json AnalyticsServicesJson() {
    const services::AnalyticsServiceManager* a = services::AnalyticsServiceManager::Instance;
    return a ? json{{"isInitialized", a->isInitialized}, {"_timeInit", a->_timeInit}}
             : json(nullptr);
}

void RegisterAnalyticsQa(engine::QaHooks& /*hooks*/) {
    AddServicesStatePart("analytics", [] { return AnalyticsServicesJson(); });
    AddServicesStatePart("remoteConfig", [] { return RemoteConfigJson(); });
}

}  // namespace app
