#pragma once
// The services object: made once at start-up, kept across scene loads, carrying the
// local ad service, the analytics gateway, the analytics start-up and the remote
// configuration that the game reaches through core::AdsManager, core::AnalyticsManager
// and their Instance fields.
#include "services/AnalyticsSettings.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace services {

class LocalAdsManager;
class AnalyticsManager;
class AnalyticsServiceManager;
class RemoteConfigControl;

struct LocalServices {
    engine::GameObject& object;  // "Services"
    LocalAdsManager& ads;
    AnalyticsManager& analytics;
    AnalyticsServiceManager& analyticsStart;
    RemoteConfigControl& remoteConfig;
};

/// rewardedAvailable: whether rewarded requests play (see LocalAdsManager);
/// rewardedSeconds: the stand-in video's length in real seconds.
LocalServices CreateLocalServices(engine::World& world, bool rewardedAvailable,
                                  float rewardedSeconds, const AnalyticsSettings& analytics = {});

}  // namespace services
