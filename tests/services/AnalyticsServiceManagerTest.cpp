// The analytics start-up: one dependency check per second of game clock until one reports
// the service available (then remote configuration starts and OnInitDone is raised), and
// no more than 60 checks when none ever does.
#include "services/AnalyticsServiceManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalRemoteConfigService.h"
#include "platform/files/Preferences.h"
#include "platform/files/TestFolder.h"
#include "services/RemoteConfigControl.h"

namespace services {
namespace {

constexpr float kStep = 0.05f;

class AnalyticsServiceManagerTest : public ::testing::Test {
  protected:
    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::LocalRemoteConfigService remote{{}, [] { return engine::DateTime(); }};
    std::optional<platform::LocalAnalyticsService> analytics;
    engine::World world;
    platform::testing::LogCapture log;
    int initDone = 0;
    engine::Subscription onInitDone{AnalyticsServiceManager::OnInitDone, [this] { ++initDone; }};

    // Builds the service before the object wakes, so the first check already finds it.
    // readyOnCheck is the number of the check that succeeds, and 0 means none does. Both
    // components are added while the object is inactive, so they start together.
    AnalyticsServiceManager& Start(int readyOnCheck) {
        analytics.emplace(folder.path(), platform::LocalAnalyticsService::Settings{readyOnCheck},
                          [] { return engine::DateTime(); });
        engine::GameObject& object = world.CreateObject("Services", nullptr, false);
        auto& manager = object.AddComponent<AnalyticsServiceManager>();
        object.AddComponent<RemoteConfigControl>();
        object.SetActive(true);
        return manager;
    }
    void Run(float seconds) {
        // Rounding in t may add one 0.05 s step, so the tests stop about midway between two
        // checks, where a step more changes nothing.
        for (float t = 0.f; t < seconds; t += kStep) world.Frame(kStep);
    }
};

TEST_F(AnalyticsServiceManagerTest, ReadyOnTheThirdCheck) {
    AnalyticsServiceManager& manager = Start(3);
    // The first check comes at once, not after a second: checks at 0 s and 1 s make two by now,
    // and the third is due at 2 s.
    Run(1.5f);
    EXPECT_EQ(manager._timeInit, 2.f);
    EXPECT_FALSE(manager.isInitialized);
    // Far longer than the third check needs, to show that checking stops after success and that
    // OnInitDone is raised only once.
    Run(8.f);
    EXPECT_EQ(manager._timeInit, 3.f);
    EXPECT_EQ(analytics->checksStarted(), 3);
    EXPECT_TRUE(manager.isInitialized);
    EXPECT_TRUE(analytics->appCreated());
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(log.Find(engine::log::Level::Info, {"RemoteConfig configured and ready!"}).size(),
              1u);
    EXPECT_EQ(log.Find(engine::log::Level::Warning, {"Analytics:", "UnavailableOther"}).size(), 2u);
}

TEST_F(AnalyticsServiceManagerTest, NeverReadyStopsAfterSixtyChecksOneSecondApart) {
    AnalyticsServiceManager& manager = Start(0);
    // Checks at 0, 1, up to 30 s make 31.
    Run(30.5f);
    EXPECT_EQ(analytics->checksStarted(), 31);
    // The 60th check falls at 59 s; running on to 90.5 s proves that no 61st follows.
    Run(60.f);
    EXPECT_EQ(manager._timeInit, 60.f);
    EXPECT_EQ(analytics->checksStarted(), 60);
    EXPECT_FALSE(manager.isInitialized);
    EXPECT_EQ(initDone, 0);
    EXPECT_TRUE(log.Find(engine::log::Level::Info, {"RemoteConfig configured"}).empty());
}

TEST_F(AnalyticsServiceManagerTest, ChecksWaitWhileTheGameClockIsFrozen) {
    AnalyticsServiceManager& manager = Start(0);
    Run(0.5f);
    // The first check is already done, so with game time stopped the count must stay at 1 through
    // five seconds' worth of frames.
    world.SetTimeScale(0.f);
    Run(5.f);
    EXPECT_EQ(manager._timeInit, 1.f);
}

}  // namespace
}  // namespace services
