// The services object: made once from the resource "Services" before the first scene,
// carrying the service components in order, and kept across scene loads.
#include <gtest/gtest.h>

#include "app/data/GameData.h"
#include "app/scene/ServicesPrefab.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "services/AdsManager.h"
#include "services/AnalyticsServiceManager.h"
#include "services/AttributionManager.h"
#include "services/Bootstrapper3rd.h"
#include "services/AnalyticsManager.h"
#include "services/PanelNoInternet.h"
#include "services/RemoteConfigControl.h"

namespace app {
namespace {

constexpr float kStep = 1.f / 60;

TEST(ServicesPrefab, BootstrapMakesOneKeptServicesObject) {
    GameData data;
    data.packageId = "com.chomparena.game";
    data.startup.attributionDevKey = "key";
    engine::World world;
    // Registered before Execute, which makes the object from this resource; the package id and key
    // set above must travel from the data into its components.
    RegisterServicesPrefab(world.resources(), data, {});
    world.scenes().Register(0, [](engine::World& w) { w.CreateObject("SceneThing"); });
    world.scenes().Build(0);
    engine::GameObject* services = services::Bootstrapper3rd::Execute(world);
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->name(), "Services");

    // The order the start-up relies on: ads, analytics, its start-up, remote configuration,
    // attribution.
    const auto& cs = services->components();
    // Each known component adds its number as the list is walked, so the vector checks order and
    // count at once: a second AnalyticsManager would add another 1 and fail the comparison.
    // Components of other types add nothing.
    std::vector<int> order;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const engine::Component* c = cs[i].get();
        if (dynamic_cast<const services::AdsManager*>(c)) order.push_back(0);
        if (dynamic_cast<const services::AnalyticsManager*>(c)) order.push_back(1);
        if (dynamic_cast<const services::AnalyticsServiceManager*>(c)) order.push_back(2);
        if (dynamic_cast<const services::RemoteConfigControl*>(c)) order.push_back(3);
        if (dynamic_cast<const services::AttributionManager*>(c)) order.push_back(4);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(services::AttributionManager::Instance->devKey, "key");
    EXPECT_EQ(services::AttributionManager::Instance->packageId, "com.chomparena.game");
    EXPECT_NE(core::AdsManager::Instance(), nullptr) << "the ad service serves the game";

    // Loading the same scene again puts the services object through a scene change, and the two
    // frames give the load time to finish before the count.
    world.scenes().LoadScene(0);
    world.Frame(kStep);
    world.Frame(kStep);
    // Objects marked destroyed may still be in the world's list, so the count leaves them out; a
    // second live services object would make it 2.
    int count = 0;
    for (const auto& o : world.objects())
        if (o->name() == "Services" && !o->destroyed()) ++count;
    EXPECT_EQ(count, 1);
    EXPECT_NE(world.FindObjectOfType<services::PanelNoInternet>(true), nullptr);
    EXPECT_NE(services::RemoteConfigControl::Instance, nullptr) << "kept across the load";
}

}  // namespace
}  // namespace app
