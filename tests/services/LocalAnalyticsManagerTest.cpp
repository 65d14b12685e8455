// The local analytics service writes every event and property to the log and the QA
// journal, with the parameters in the order they are sent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ServiceRequests.h"
#include "engine/LogCapture.h"
#include "engine/QaHooks.h"
#include "engine/World.h"
#include "services/LocalAnalyticsManager.h"
#include "services/LocalServices.h"

namespace services {
namespace {

TEST(LocalAnalyticsManagerTest, EventsGoToTheLogAndTheJournal) {
    // Declared ahead of the world, as is the log capture, so both are in place before the services
    // exist and stay until they are gone.
    engine::QaHooks qa;
    engine::test::LogCapture log;
    engine::World world;
    const LocalServices services = CreateLocalServices(world);
    // The events go through the core interface, as a caller that knows nothing of the local
    // service would send them.
    core::AnalyticsManager* analytics = core::AnalyticsManager::Instance();
    ASSERT_EQ(analytics, &services.analytics);

    analytics->LogLevelUpEvent("6");
    analytics->LogLevelCompleteEvent("14", "312");
    analytics->LogLevelStartNoParamEvent();
    analytics->SetUserproperties("level", "9");

    // The log line is what pins the parameter order. The journal comparison below cannot, because
    // nlohmann::json objects compare equal whatever order their keys were written in.
    EXPECT_TRUE(log.Has(engine::log::Level::Info, "Analytics: level_up level=6"));
    EXPECT_TRUE(
        log.Has(engine::log::Level::Info, "Analytics: level_complete level=14 timeplayed=312"));
    EXPECT_TRUE(log.Has(engine::log::Level::Info, "SetUserproperties:level-9"));
    nlohmann::json state;
    qa.FillState(state);
    // Entries stand in call order. An event without parameters still carries params, as an empty
    // object, while a user property uses the keys property and value instead of event and params.
    const nlohmann::json expected = {
        {{"event", "level_up"}, {"params", {{"level", "6"}}}},
        {{"event", "level_complete"}, {"params", {{"level", "14"}, {"timeplayed", "312"}}}},
        {{"event", "level_start"}, {"params", nlohmann::json::object()}},
        {{"property", "level"}, {"value", "9"}}};
    EXPECT_EQ(state["analytics"], expected);
}

TEST(LocalAnalyticsManagerTest, GoneWithItsObject) {
    {
        engine::World world;
        // The result can be dropped because the world owns the created objects; leaving the scope
        // destroys the world and the services with it.
        CreateLocalServices(world);
        ASSERT_NE(core::AnalyticsManager::Instance(), nullptr);
    }
    // Both instances must be null again, or a later test in the same process that expects no
    // service would find a dangling one.
    EXPECT_EQ(core::AnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(core::AdsManager::Instance(), nullptr);
}

}  // namespace
}  // namespace services
