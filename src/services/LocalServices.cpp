#include "services/LocalServices.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsServiceManager.h"
#include "services/LocalAdsManager.h"
#include "services/RemoteConfigControl.h"
#include "services/RewardedVideoPanel.h"

namespace services {

LocalServices CreateLocalServices(engine::World& world, bool rewardedAvailable,
                                  float rewardedSeconds, const AnalyticsSettings& analytics) {
    engine::GameObject& object = world.CreateObject("Services", nullptr, false);
    world.DontDestroyOnLoad(object);
    auto& ads = object.AddComponent<LocalAdsManager>();
    ads.rewardedAvailable = rewardedAvailable;
    ads.rewardedSeconds = rewardedSeconds;
    ads.panel = &RewardedVideoPanel::Build(world, object);
    auto& analyticsManager = object.AddComponent<AnalyticsManager>();
    analyticsManager.clock = analytics.clock;
    auto& analyticsStart = object.AddComponent<AnalyticsServiceManager>();
    auto& remoteConfig = object.AddComponent<RemoteConfigControl>();
    remoteConfig.testOpenAdUnitId = analytics.testOpenAdUnitId;
    remoteConfig.testNativeAdUnitId = analytics.testNativeAdUnitId;
    object.SetActive(true);
    return {object, ads, analyticsManager, analyticsStart, remoteConfig};
}

}  // namespace services
