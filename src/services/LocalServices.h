#pragma once
// The services object: made once at start-up, kept across scene loads, carrying the ad
// service (on the local house-ad network, drawn by the game itself) and the local
// analytics service that the game reaches through core::AdsManager and
// core::AnalyticsManager.
#include "services/AdsSettings.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace services {

class AdsManager;
class HouseAdOverlay;
class LocalAnalyticsManager;

struct LocalServices {
    engine::GameObject& object;  // "Services"
    AdsManager& ads;
    HouseAdOverlay& adOverlay;
    LocalAnalyticsManager& analytics;
};

/// virtualUtc: the ad service's UTC clock follows the world's real clock from the start
/// (headless runs, where frames take no wall time) instead of the system clock.
LocalServices CreateLocalServices(engine::World& world, const AdsSettings& ads = {},
                                  bool virtualUtc = false);

}  // namespace services
