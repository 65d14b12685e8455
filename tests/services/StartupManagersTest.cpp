// Attribution and social start-up: the attribution service starts from Init() with the
// deployment's key and the package id, and its callbacks reach the manager on a frame;
// the social service reports the activation once it is up, and its hide callback drives
// the game time scale.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "platform/services/Attribution.h"
#include "platform/services/Social.h"
#include "platform/files/TestFolder.h"
#include "services/AttributionManager.h"
#include "services/SocialManager.h"

namespace services {
namespace {

constexpr float kStep = 1.f / 60;

// One pass over the manager's life: waking publishes Instance, Init starts the service, and
// results then arrive as lines recorded by sdk.
TEST(AttributionManager, InitStartsTheServiceAndTheCallbacksAreLogged) {
    platform::testing::TestFolder dir;
    platform::Attribution sdk(dir.path());
    engine::World world;
    // Created inactive so that devKey and packageId are set before activation wakes the component;
    // Init later hands them to the service.
    engine::GameObject& o = world.CreateObject("Services", nullptr, false);
    auto& manager = o.AddComponent<AttributionManager>();
    manager.devKey = "dev-key";
    manager.packageId = "com.chomparena.game";
    o.SetActive(true);
    EXPECT_EQ(AttributionManager::Instance, &manager);

    manager.Init();
    EXPECT_TRUE(sdk.started());
    // Starting only queues the conversion result; this frame delivers it, so without it there
    // would be no line to examine.
    world.Frame(kStep);
    ASSERT_FALSE(sdk.lines().empty());
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // line starts with this prefix, whatever data follows the brace.
    EXPECT_EQ(sdk.lines().back().rfind("onConversionDataSuccess {", 0), 0u) << sdk.lines().back();
    manager.onAppOpenAttributionFailure("no link");
    EXPECT_EQ(sdk.lines().back(), "onAppOpenAttributionFailure no link");

    // Values come out as text whatever their JSON type: the bare true becomes the string "true".
    // Input that is not JSON gives an empty map.
    EXPECT_EQ(AttributionManager::ParseData(R"({"af_status":"Organic","is_first_launch":true})"),
              (std::map<std::string, std::string>{{"af_status", "Organic"},
                                                  {"is_first_launch", "true"}}));
    EXPECT_TRUE(AttributionManager::ParseData("not json").empty());
}

class SocialManagerTest : public ::testing::Test {
  protected:
    SocialManager& Create() {
        engine::GameObject& o = world.CreateObject("SocialManager", nullptr, false);
        auto& manager = o.AddComponent<SocialManager>();
        o.SetActive(true);
        return manager;
    }
    // Declared before world, so it is destroyed after it: the managers in the world go first,
    // while the service they use still exists.
    platform::Social social;
    engine::World world;
};

TEST_F(SocialManagerTest, ActivatesOnceInitializedAndKeepsItsObject) {
    SocialManager& manager = Create();
    EXPECT_TRUE(world.IsKeptOnLoad(manager.gameObject()));
    EXPECT_EQ(social.activations(), 0) << "the init callback comes on a frame";
    world.Frame(kStep);
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.activations(), 1);
    (void)Create();  // already initialized: straight to the activation
    EXPECT_EQ(social.activations(), 2);
}

TEST_F(SocialManagerTest, AFailedInitIsLoggedAndHidingFreezesTheGame) {
    // Set before Create, because waking the manager is what begins the initialization.
    social.SetFailInit(true);
    const engine::test::LogCapture log;
    (void)Create();
    world.Frame(kStep);
    EXPECT_EQ(social.activations(), 0);
    EXPECT_TRUE(log.Has(engine::log::Level::Warning, "Failed to Initialize"));

    // The hide callback works even though initialization failed in this test. It too takes a frame
    // to arrive, after which the time scale is 0, and showing the game again restores 1.
    social.SetGameShown(false);
    world.Frame(kStep);
    EXPECT_EQ(world.timeScale(), 0.f);
    social.SetGameShown(true);
    world.Frame(kStep);
    EXPECT_EQ(world.timeScale(), 1.f);
}

}  // namespace
}  // namespace services
