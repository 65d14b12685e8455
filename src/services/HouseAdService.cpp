#include "services/HouseAdService.h"

#include <chrono>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/Attribution.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/device/Network.h"
#include "platform/device/Toast.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/HouseAdOverlay.h"

namespace services {

/// Points the ad service at the attribution, analytics, toast and reachability services;
/// each falls back to the default hook while its service is missing.
void ConnectAdHooks(AdsHooks& hooks) {
    const AdsHooks fallback = AdsHooks::Defaults();
    hooks.attributionDeviceId = [fallback] {
        const platform::Attribution* a = platform::Attribution::Instance();
        return a ? a->DeviceId() : fallback.attributionDeviceId();
    };
    hooks.attributionEvent = [fallback](const std::string& eventName) {
        if (platform::Attribution* a = platform::Attribution::Instance())
            a->SendEvent(eventName);
        else
            fallback.attributionEvent(eventName);
    };
    hooks.logAdsEvent = [fallback](const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
        if (AnalyticsManager* a = AnalyticsManager::Instance)
            a->LogAdsEvent(eventName, placement, error);
        else
            fallback.logAdsEvent(eventName, placement, error);
    };
    hooks.logAdImpression = [fallback](const AdImpression& i) {
        platform::AnalyticsService* a = platform::AnalyticsService::Instance();
        if (!a) return fallback.logAdImpression(i);
        try {
            a->LogTypedEvent("ad_impression", {{"ad_platform", i.ad_platform},
                                               {"ad_source", i.ad_source},
                                               {"ad_unit_name", i.ad_unit_name},
                                               {"ad_format", i.ad_format},
                                               {"value", i.value},
                                               {"currency", i.currency}});
        } catch (const platform::AnalyticsError& e) {
            engine::log::Warning(std::string("Ads: revenue not recorded: ") + e.what());
        }
    };
    hooks.toast = [](const std::string& message) { platform::Toast::Show(message); };
    hooks.checkInternet = [] { return platform::Network::IsReachable(); };
}

/// The ad service on the local house-ad network, drawn by the game itself.
HouseAdService AddHouseAdService(engine::GameObject& object, const AdsSettings& settings,
                                 bool virtualUtc) {
    engine::World& world = object.world();
    HouseAdOverlay& overlay = HouseAdOverlay::Build(world, object);
    auto network = std::make_unique<platform::HouseAdNetwork>(settings.network);
    network->SetPresenter(&overlay);
    auto& ads = object.AddComponent<AdsManager>();
    ads.Configure(settings);
    ads.SetMediation(std::move(network));
    ConnectAdHooks(ads.hooks);
    // Headless frames take no wall time: the ad clock follows the world's wall clock, which
    // also runs while the game is paused (time away counts).
    if (virtualUtc) {
        const UtcTime start = SystemUtcNow();
        ads.hooks.utcNow = [&world, start] {
            return start + std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::duration<double>(world.wallTime()));
        };
    }
    return {ads, overlay};
}

}  // namespace services
