/*
 * Assembles the services object step by step: overlay, ad network, ad manager, analytics. The
 * network is given its presenter before its ownership moves to the ad manager, and the object
 * stays inactive until everything is configured.
 */
#include "services/LocalServices.h"

#include <ctime>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/HouseAdNetwork.h"
#include "services/AdsManager.h"
#include "services/HouseAdOverlay.h"
#include "services/LocalAnalyticsManager.h"

namespace services {

LocalServices CreateLocalServices(engine::World& world, const AdsSettings& adsSettings,
                                  bool virtualUtc) {
    engine::GameObject& object = world.CreateObject("Services", nullptr, false);
    world.DontDestroyOnLoad(object);
    HouseAdOverlay& overlay = HouseAdOverlay::Build(world, object);
    auto network = std::make_unique<platform::HouseAdNetwork>(adsSettings.network);
    network->SetPresenter(&overlay);
    auto& ads = object.AddComponent<AdsManager>();
    ads.Configure(adsSettings);
    ads.SetMediation(std::move(network));
    // Holds the overlay by reference, so the overlay must outlive this hook.
    ads.hooks.toast = [&overlay](const std::string& message) {
        engine::log::Info("Toast: " + message);
        overlay.ShowToast(message);
    };
    if (virtualUtc) {
        const auto start = engine::DateTime::FromSeconds(std::time(nullptr));
        ads.hooks.utcNow = [&world, start] {
            // The start time is read once and whole seconds are added: a realtime of 90.7 gives
            // start plus 90 s.
            return start.AddSeconds(static_cast<std::int64_t>(world.realtime()));
        };
    }
    auto& analytics = object.AddComponent<LocalAnalyticsManager>();
    object.SetActive(true);
    return {object, ads, overlay, analytics};
}

}  // namespace services
