/*
 * Connects the app to the attribution SDK. Init registers this object as the listener and starts
 * the SDK, Update lets it deliver its queued callbacks, and the four callback methods write what
 * arrives to the SDK's log. Each use looks the SDK up again and copes with its absence.
 */
#include "services/AttributionManager.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace services {

void AttributionManager::Awake() {
    Instance = this;
}

void AttributionManager::Update() {
    if (platform::Attribution* sdk = platform::Attribution::Instance()) sdk->DeliverCallbacks();
}

void AttributionManager::OnDestroy() {
    // Init gave the SDK a plain pointer to this object, so it must let go of it before the object
    // is gone.
    if (platform::Attribution* sdk = platform::Attribution::Instance()) sdk->Detach(this);
    if (Instance == this) Instance = nullptr;
}

void AttributionManager::Init() {
    platform::Attribution* sdk = platform::Attribution::Instance();
    if (!sdk) {
        engine::log::Warning("Attribution: no attribution service on this device");
        return;
    }
    sdk->InitSDK(devKey, packageId, this);
    sdk->StartSDK();
}

std::map<std::string, std::string> AttributionManager::ParseData(const std::string& data) {
    std::map<std::string, std::string> values;
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so ends in the empty map.
    const nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
    if (!j.is_object()) return values;
    // Strings are taken bare, since dump would add quotes: {"a":"x","n":3,"b":null} gives the
    // texts x, 3 and null.
    for (const auto& [key, value] : j.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void AttributionManager::onConversionDataSuccess(const std::string& conversionData) {
    if (auto* sdk = platform::Attribution::Instance())
        sdk->Log("onConversionDataSuccess " + conversionData);
    (void)ParseData(conversionData);
}

void AttributionManager::onConversionDataFail(const std::string& error) {
    if (auto* sdk = platform::Attribution::Instance()) sdk->Log("onConversionDataFail " + error);
}

void AttributionManager::onAppOpenAttribution(const std::string& attributionData) {
    if (auto* sdk = platform::Attribution::Instance())
        sdk->Log("onAppOpenAttribution " + attributionData);
    (void)ParseData(attributionData);
}

void AttributionManager::onAppOpenAttributionFailure(const std::string& error) {
    if (auto* sdk = platform::Attribution::Instance())
        sdk->Log("onAppOpenAttributionFailure " + error);
}

}  // namespace services
