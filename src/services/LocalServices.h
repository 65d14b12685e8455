#pragma once
// The services object: made once at start-up, kept across scene loads, carrying the
// local ad and analytics services that the game reaches through core::AdsManager and
// core::AnalyticsManager.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace services {

class LocalAdsManager;
class LocalAnalyticsManager;

struct LocalServices {
    engine::GameObject& object;  // "Services"
    LocalAdsManager& ads;
    LocalAnalyticsManager& analytics;
};

/// rewardedAvailable: whether rewarded requests play (see LocalAdsManager);
/// rewardedSeconds: the stand-in video's length in real seconds.
LocalServices CreateLocalServices(engine::World& world, bool rewardedAvailable,
                                  float rewardedSeconds);

}  // namespace services
