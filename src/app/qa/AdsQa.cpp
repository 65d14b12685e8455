/*
 * Lets a test drive and inspect the ad service. AdsCommand changes how the house-ad network
 * answers, App reports a pause or resume, and AdsServicesJson takes a snapshot of the outcome.
 * Changing the settings throws QaError when no ad service runs, while the snapshot gives null, so
 * the state can be read at such times too. RegisterAdsQa connects the "app" command and the
 * snapshot.
 */
#include "app/qa/AdsQa.h"

#include <string>

#include "app/qa/StartupQa.h"
#include "engine/AppLifecycle.h"
#include "engine/QaHooks.h"
#include "platform/services/HouseAdNetwork.h"
#include "services/AdsManager.h"

namespace app {

using nlohmann::json;

namespace {
// Its own address is the value, which makes an owner tag no other object shares.
const void* const kOwner = &kOwner;

services::AdsManager& Ads() {
    services::AdsManager* ads = services::AdsManager::Instance;
    if (!ads) throw engine::QaError("the ad service is not running");
    return *ads;
}

// The cast gives null both for another network type and for no mediation at all, so both end in
// the same error.
platform::HouseAdNetwork& Network() {
    auto* network = dynamic_cast<platform::HouseAdNetwork*>(Ads().mediation());
    if (!network) throw engine::QaError("the ad service does not run on the house-ad network");
    return *network;
}

// Call it only for a field that is present: at throws a JSON exception, not a QaError, when the
// name is missing. Numbers such as 0 and 1 are refused.
bool BoolField(const json& request, const char* name) {
    const json& v = request.at(name);
    if (!v.is_boolean())
        throw engine::QaError(std::string("field '") + name + "' must be true or false");
    return v.get<bool>();
}

json App(const json& request) {
    if (!request.contains("event")) throw engine::QaError("missing field 'event'");
    const json& event = request.at("event");
    if (event != "pause" && event != "resume")
        throw engine::QaError("field 'event' must be \"pause\" or \"resume\"");
    // Without a lifecycle object the ad service is told directly, which throws if it is not
    // running.
    const bool pause = event == "pause";
    // Through the lifecycle, as the window does, so every listener hears it.
    if (engine::AppLifecycle* app = engine::AppLifecycle::Current())
        app->SetPaused(pause);
    else
        Ads().OnApplicationPause(pause);
    return {{"ok", true}};
}
}  // namespace

// Edits a copy and stores it only after every given field has passed, so a rejected request
// changes nothing.
json AdsCommand(const json& request) {
    platform::HouseAdSettings changed = Network().settings();
    bool any = false;
    if (request.contains("fill")) {
        const json& v = request.at("fill");
        if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 1.0)
            throw engine::QaError("field 'fill' must be a number from 0 to 1");
        changed.fillRate = v.get<double>();
        any = true;
    }
    if (request.contains("rewarded")) {
        const json& v = request.at("rewarded");
        if (v != "available" && v != "unavailable")
            throw engine::QaError("field 'rewarded' must be \"available\" or \"unavailable\"");
        // This writes the same fillRate as 'fill' and runs after it, so a request with fill 0.5
        // and rewarded "available" ends at 1.0.
        changed.fillRate = v == "available" ? 1.0 : 0.0;
        any = true;
    }
    // Each name is a plain char pointer, so it is turned into a std::string to compare text and
    // not addresses.
    for (const char* name : {"loadFail", "displayFail"})
        if (request.contains(name)) {
            (std::string(name) == "loadFail" ? changed.loadFail : changed.displayFail) =
                BoolField(request, name);
            any = true;
        }
    if (!any) throw engine::QaError("give one of 'fill', 'loadFail', 'displayFail', 'rewarded'");
    Network().settings() = changed;
    return {{"ok", true}};
}

json AdsServicesJson() {
    const services::AdsManager* ads = services::AdsManager::Instance;
    if (!ads) return nullptr;
    json j = {{"_interstitialRetryAttempt", ads->_interstitialRetryAttempt},
              {"_rewardedRetryAttempt", ads->_rewardedRetryAttempt},
              {"_bannerRetryAttempt", ads->_bannerRetryAttempt},
              {"_timeCloseIntersAds", ads->_timeCloseIntersAds},
              {"_isCanShowAOAWhenBackToGame", ads->_isCanShowAOAWhenBackToGame},
              {"CountOpenGame", ads->CountOpenGame()},
              {"NoAds", ads->IsNoAds()},
              {"loopRunning", ads->IsRunning(ads->_coLoopIntersAds)}};
    // Without mediation the reply holds just the manager's own fields; "onScreen" and "network"
    // also need the house-ad network.
    const platform::AdMediation* m = ads->mediation();
    if (!m) return j;
    j["initialized"] = m->IsInitialized();
    j["ready"] = {
        {"interstitial", m->IsAdReady(platform::AdFormat::Interstitial, ads->InterstitialAdUnitId)},
        {"rewarded", m->IsAdReady(platform::AdFormat::Rewarded, ads->RewardedAdUnitId)},
        {"appOpen", m->IsAdReady(platform::AdFormat::AppOpen, ads->AppOpenAdUnitID)}};
    if (const auto* house = dynamic_cast<const platform::HouseAdNetwork*>(m)) {
        j["onScreen"] = {
            {"fullScreen", house->showing()
                               ? json(std::string(platform::AdFormatName(house->showingFormat())))
                               : json(nullptr)},
            {"banner", house->bannerOnScreen()},
            {"mrec", house->mrecOnScreen()}};
        j["network"] = {{"fill", house->settings().fillRate},
                        {"loadFail", house->settings().loadFail},
                        {"displayFail", house->settings().displayFail}};
    }
    return j;
}

void RegisterAdsQa(engine::QaHooks& hooks) {
    AddServicesStatePart("ads", [] { return AdsServicesJson(); });
    hooks.AddCommand("app", kOwner, [](const json& r) { return App(r); });
}

}  // namespace app
