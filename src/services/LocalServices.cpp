#include "services/LocalServices.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/LocalAdsManager.h"
#include "services/LocalAnalyticsManager.h"
#include "services/RewardedVideoPanel.h"

namespace services {

LocalServices CreateLocalServices(engine::World& world, bool rewardedAvailable,
                                  float rewardedSeconds) {
    engine::GameObject& object = world.CreateObject("Services", nullptr, false);
    world.DontDestroyOnLoad(object);
    auto& ads = object.AddComponent<LocalAdsManager>();
    ads.rewardedAvailable = rewardedAvailable;
    ads.rewardedSeconds = rewardedSeconds;
    ads.panel = &RewardedVideoPanel::Build(world, object);
    auto& analytics = object.AddComponent<LocalAnalyticsManager>();
    object.SetActive(true);
    return {object, ads, analytics};
}

}  // namespace services
