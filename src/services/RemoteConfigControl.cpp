/*
 * Moves one set of tuning values between the preference store, the public fields and the remote
 * configuration service. Awake loads the stored values, Init hands them to the service as
 * defaults, and FetchDataAsync starts a fetch that ends in OnFetchComplete. A successful fetch is
 * activated, copied into the fields by Reflect and written back by Save. Listeners on OnFetchDone
 * are told last, so they read the fields in their final state.
 */
#include "services/RemoteConfigControl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Log.h"
#include "platform/files/Preferences.h"

namespace services {

namespace {
// Remote keys; the preference keys are the same except for the loop time.
constexpr std::string_view kOpenAdOnOff = "open_ad_on_off";
constexpr std::string_view kOfflinePlayOnOff = "offline_play_on_off";
constexpr std::string_view kInterCapping = "inter_ad_capping_time";
constexpr std::string_view kOpenCapping = "open_ad_capping_time";
constexpr std::string_view kOpenUnit = "OPEN_AD_UNIT_ID";
constexpr std::string_view kOpenUnitIos = "OPEN_AD_UNIT_ID_IOS";
constexpr std::string_view kNativeUnit = "NATIVE_AD_UNIT_ID";
constexpr std::string_view kNativeUnitIos = "NATIVE_AD_UNIT_ID_IOS";
constexpr std::string_view kLoopRemote = "ads_inters_loop";
// The loop time is the one value with two names: kLoopRemote goes to the service, kLoopPref to the
// preference store. Load and Save must use the same one, or the stored value is not found at the
// next start.
constexpr std::string_view kLoopPref = "inter_ad_loop_time";
constexpr std::string_view kPauseForAppOpen = "time_pause_to_show_AOA";

constexpr std::int32_t kDefaultCappingSeconds = 30;
constexpr std::int32_t kDefaultLoopSeconds = 30;
constexpr std::int32_t kDefaultPauseSeconds = 15;
constexpr std::int64_t kCacheExpirySeconds = 0;  // every fetch asks the server

// A key that was never stored reads as 1 and so as true; a stored 0 or 2 is false.
bool StoredBool(const platform::Preferences& p, std::string_view key) {
    return p.GetInt(key, 1) == 1;  // only exactly 1 is true
}

// Numbers arrive as floating point; they are cut toward zero and kept inside int32.
std::int32_t Truncated(double value) {
    // NaN passes through clamp unchanged, and casting it to an integer is undefined, so it is
    // handled first.
    if (std::isnan(value)) return 0;
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast because a double outside the int32 range cannot be converted.
    // For example 29.9 becomes 29, -1.5 becomes -1 and 3000000000 becomes 2147483647.
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, kMin, kMax)));
}
}  // namespace

void RemoteConfigControl::Awake() {
    // The first instance keeps its place; a later one returns before Load, so its fields hold only
    // their initial values.
    if (Instance && Instance != this) {
        engine::log::Warning("RemoteConfig: a second RemoteConfigControl stays idle");
        return;
    }
    Instance = this;
    Load();
}

void RemoteConfigControl::Update() {
    if (platform::RemoteConfigService* service = platform::RemoteConfigService::Instance())
        service->DeliverPending();
}

void RemoteConfigControl::OnDestroy() {
    // Dropping the shared pointer makes the weak pointer held by a running fetch expire, so a late
    // completion does not call into a destroyed object.
    self_.reset();
    if (Instance == this) Instance = nullptr;
}

// Each key falls back separately, so a store holding only some of them still fills every field.
// Without a store the fields keep their member initialisers.
void RemoteConfigControl::Load() {
    const platform::Preferences* prefs = platform::Preferences::Instance();
    if (!prefs) {
        engine::log::Error("RemoteConfig: no preference store; the built-in values apply");
        return;
    }
    open_ad_on_off = StoredBool(*prefs, kOpenAdOnOff);
    offline_play_on_off = StoredBool(*prefs, kOfflinePlayOnOff);
    inter_ad_capping_time = prefs->GetInt(kInterCapping, kDefaultCappingSeconds);
    open_ad_capping_time = prefs->GetInt(kOpenCapping, kDefaultCappingSeconds);
    OPEN_AD_UNIT_ID = prefs->GetString(kOpenUnit, testOpenAdUnitId);
    OPEN_AD_UNIT_ID_IOS = prefs->GetString(kOpenUnitIos, testOpenAdUnitId);
    NATIVE_AD_UNIT_ID = prefs->GetString(kNativeUnit, testNativeAdUnitId);
    NATIVE_AD_UNIT_ID_IOS = prefs->GetString(kNativeUnitIos, testNativeAdUnitId);
    inter_ad_loop_time = prefs->GetInt(kLoopPref, kDefaultLoopSeconds);
    time_pause_to_show_AOA = prefs->GetInt(kPauseForAppOpen, kDefaultPauseSeconds);
}

// Needs Load to have run, because the defaults are the current field values, that is, the ones
// stored last, and not the constants above.
void RemoteConfigControl::Init() {
    platform::ConfigDefaults defaults{
        {std::string(kOpenAdOnOff), open_ad_on_off},
        {std::string(kOfflinePlayOnOff), offline_play_on_off},
        {std::string(kInterCapping), inter_ad_capping_time},
        {std::string(kOpenCapping), open_ad_capping_time},
        {std::string(kOpenUnit), OPEN_AD_UNIT_ID},
        {std::string(kOpenUnitIos), OPEN_AD_UNIT_ID_IOS},
        {std::string(kNativeUnit), NATIVE_AD_UNIT_ID},
        {std::string(kNativeUnitIos), NATIVE_AD_UNIT_ID_IOS},
        {std::string(kLoopRemote), inter_ad_loop_time},
        {std::string(kPauseForAppOpen), time_pause_to_show_AOA},
    };
    engine::log::Info("RemoteConfig configured and ready!");
    // The defaults are set before the fetch starts, so they are in place when its completion is
    // handled.
    if (platform::RemoteConfigService* service = platform::RemoteConfigService::Instance())
        service->SetDefaults(std::move(defaults));
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    engine::log::Info("Fetching data...");
    platform::RemoteConfigService* service = platform::RemoteConfigService::Instance();
    if (!service) {
        engine::log::Error("RemoteConfig: no remote configuration service");
        // Without a service the completion runs at once, inside this call, so code waiting for
        // OnFetchDone still hears an outcome.
        OnFetchComplete(platform::FetchTaskState::Faulted);
        return;
    }
    // self_ owns a pointer to this object, not the object itself. The callback takes a weak copy
    // instead of a bare this, so it can tell whether the component still exists.
    std::weak_ptr<RemoteConfigControl*> weak = self_;
    service->FetchAsync(kCacheExpirySeconds, [weak](platform::FetchTaskState state) {
        if (const auto self = weak.lock()) (*self)->OnFetchComplete(state);
    });
}

// The task state only picks the log line. Whether values are taken depends on the status the
// service reports, so only LastFetchStatus::Success changes the fields; a pending or failed fetch
// leaves the earlier values in force.
void RemoteConfigControl::OnFetchComplete(platform::FetchTaskState state) {
    using platform::FetchTaskState;
    if (state == FetchTaskState::Canceled)
        engine::log::Info("Fetch canceled.");
    else if (state == FetchTaskState::Faulted)
        engine::log::Info("Fetch encountered an error.");
    else
        engine::log::Info("Fetch completed successfully!");

    if (platform::RemoteConfigService* service = platform::RemoteConfigService::Instance()) {
        const platform::FetchInfo info = service->Info();
        switch (info.status) {
            case platform::LastFetchStatus::Pending:
                engine::log::Info("Latest Fetch call still pending.");
                break;
            case platform::LastFetchStatus::Failure:
                if (info.reason == platform::FetchFailureReason::Throttled)
                    engine::log::Info("Fetch throttled until " + info.throttledEndTime.ToIso());
                else if (info.reason == platform::FetchFailureReason::Error)
                    engine::log::Info("Fetch failed for unknown reason");
                break;
            case platform::LastFetchStatus::Success:
                // Activation must precede Reflect, which reads the fetched values through the
                // service's getters.
                service->Activate();
                engine::log::Info("Remote data loaded and ready (last fetch time " +
                                  info.fetchTime.ToIso() + ").");
                Reflect(*service);
                break;
        }
    }
    // Raised outside the service test, so listeners are also told when the fetch failed or there
    // is no service.
    OnFetchDone.Raise();
}

// Replaces every field at once and keeps none of the earlier values. The numbers are read as
// doubles and pass through Truncated, so a fraction or a huge value still gives a valid int32.
void RemoteConfigControl::Reflect(const platform::RemoteConfigService& service) {
    open_ad_on_off = service.GetBool(kOpenAdOnOff);
    offline_play_on_off = service.GetBool(kOfflinePlayOnOff);
    inter_ad_capping_time = Truncated(service.GetDouble(kInterCapping));
    open_ad_capping_time = Truncated(service.GetDouble(kOpenCapping));
    OPEN_AD_UNIT_ID = service.GetString(kOpenUnit);
    OPEN_AD_UNIT_ID_IOS = service.GetString(kOpenUnitIos);
    NATIVE_AD_UNIT_ID = service.GetString(kNativeUnit);
    NATIVE_AD_UNIT_ID_IOS = service.GetString(kNativeUnitIos);
    inter_ad_loop_time = Truncated(service.GetDouble(kLoopRemote));
    time_pause_to_show_AOA = Truncated(service.GetDouble(kPauseForAppOpen));
    Save();
}

void RemoteConfigControl::Save() const {
    platform::Preferences* prefs = platform::Preferences::Instance();
    if (!prefs) return;
    // Booleans are stored as 1 or 0, the form StoredBool reads back.
    prefs->SetInt(kOpenAdOnOff, open_ad_on_off ? 1 : 0);
    prefs->SetInt(kOfflinePlayOnOff, offline_play_on_off ? 1 : 0);
    prefs->SetInt(kInterCapping, inter_ad_capping_time);
    prefs->SetInt(kOpenCapping, open_ad_capping_time);
    prefs->SetInt(kLoopPref, inter_ad_loop_time);
    prefs->SetInt(kPauseForAppOpen, time_pause_to_show_AOA);
    prefs->SetString(kOpenUnit, OPEN_AD_UNIT_ID);
    prefs->SetString(kOpenUnitIos, OPEN_AD_UNIT_ID_IOS);
    prefs->SetString(kNativeUnit, NATIVE_AD_UNIT_ID);
    prefs->SetString(kNativeUnitIos, NATIVE_AD_UNIT_ID_IOS);
    // This runtime's preference store keeps changes in memory until saved, and the app
    // does not save it on quit: without this a fetched value would not reach the next start.
    prefs->Save();
}

}  // namespace services
