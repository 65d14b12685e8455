// The analytics gateway: event names and parameters in order, the ad funnel's parameter
// rule, the play-day user properties by date, and failures that stay inside.
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/files/SaveStore.h"
#include "platform/files/TestFolder.h"
#include "services/AnalyticsServiceManager.h"

namespace services {
namespace {

using engine::DateTime;
using nlohmann::json;

// The result of FromFields is dereferenced unchecked, so pass only real calendar dates. The year
// is fixed, which keeps the cases comparable by month, day and hour.
DateTime At(int month, int day, int hour) {
    return *DateTime::FromFields(2026, month, day, hour, 0, 0);
}

// Member order matters here: the folder must exist before the save store and the service that use
// its path, and manager comes last because Make needs the world and hands out a clock that reads
// now. Destruction runs the other way, so the world goes before the stores.
class AnalyticsManagerTest : public ::testing::Test {
  protected:
    platform::testing::TestFolder folder;
    DateTime now = At(12, 23, 10);
    std::optional<platform::SaveStore> save{std::in_place, folder.path()};
    // The service reads now through the lambda on each call, so a test moves its time just by
    // assigning to the member. Being optional, the service can also be taken away in the middle of
    // a test.
    std::optional<platform::LocalAnalyticsService> service{
        std::in_place, folder.path(), platform::LocalAnalyticsService::Settings{},
        [this] { return now; }};
    engine::World world;
    AnalyticsManager& manager = Make();

    // The clock is replaced while the object is still inactive, so the manager never runs on its
    // default clock.
    AnalyticsManager& Make() {
        engine::GameObject& object = world.CreateObject("Services", nullptr, false);
        auto& m = object.AddComponent<AnalyticsManager>();
        m.clock = [this] { return now; };
        object.SetActive(true);
        return m;
    }
    // Gives the newest stored event as a JSON array of name and parameters, or null when nothing
    // was stored. Parameters compare as an array, so a wrong order fails as well as a wrong value.
    [[nodiscard]] json LastEvent() const {
        const auto rows = service->store().Events();
        return rows.empty() ? json() : json{rows.back().name, rows.back().params};
    }
    // Returns name=value strings in stored order. Setting a property again adds another entry, so
    // callers that want only recent ones must skip the earlier part.
    [[nodiscard]] std::vector<std::string> Properties() const {
        std::vector<std::string> out;
        for (const auto& p : service->store().UserProperties())
            out.push_back(p.name + "=" + p.value);
        return out;
    }
};

TEST_F(AnalyticsManagerTest, EachOperationSendsItsNameAndParametersInOrder) {
    struct Case {
        const char* what;
        std::function<void(AnalyticsManager&)> call;
        const char* expected;  // [name, [[param, value], ...]]
    };
    // The three ad rows pin the parameter rule. A placement sends both parameters, even with an
    // empty error; two empty strings send an empty placement alone; an error without a placement
    // sends no parameters, so "no fill" is dropped.
    const Case cases[] = {
        {"start", [](auto& m) { m.LogLevelStartNoParamEvent(); }, R"(["level_start",[]])"},
        {"start level", [](auto& m) { m.LogLevelStartEvent("3"); },
         R"(["level_start",[["level","3"]]])"},
        {"complete", [](auto& m) { m.LogLevelCompleteEvent("14", "305"); },
         R"(["level_complete",[["level","14"],["timeplayed","305"]]])"},
        {"fail count", [](auto& m) { m.LogLevelFailEvent("5", "2"); },
         R"(["level_fail",[["level","5"],["failcount","2"]]])"},
        {"level up", [](auto& m) { m.LogLevelUpEvent("6"); }, R"(["level_up",[["level","6"]]])"},
        {"spend", [](auto& m) { m.LogSpendVirtualCurrencyEvent("coin", "10", "bomb"); },
         R"(["spend_virtual_currency",[["virtualCurrencyName","coin"],["value","10"],["item_name","bomb"]]])"},
        {"ad with placement",
         [](auto& m) { m.LogAdsEvent("rewarded_ad_eligible", "Revive_Button", ""); },
         R"(["rewarded_ad_eligible",[["placement","Revive_Button"],["error",""]]])"},
        {"ad, both empty", [](auto& m) { m.LogAdsEvent("ad_x", "", ""); },
         R"(["ad_x",[["placement",""]]])"},
        {"ad, error only", [](auto& m) { m.LogAdsEvent("ad_y", "", "no fill"); }, R"(["ad_y",[]])"},
        {"checkpoint", [](auto& m) { m.LogEventCheckPoint("_boss2"); },
         R"(["level_checkpoint_boss2",[]])"},
    };
    // The rows share one manager and one store. That works because LastEvent looks only at the
    // newest row, which each call has just added.
    for (const Case& c : cases) {
        c.call(manager);
        EXPECT_EQ(LastEvent(), json::parse(c.expected)) << c.what;
    }
}

TEST_F(AnalyticsManagerTest, FailuresAreLoggedAndNeverReachTheCaller) {
    service.reset();  // no analytics service at all
    // Capture starts after the service is gone, so the log holds only what the two calls below
    // write.
    platform::testing::LogCapture log;
    manager.LogLevelUpEvent("2");
    manager.SetUserproperties("level", "2");
    EXPECT_EQ(log.Find(engine::log::Level::Error, {"Analytics:", "level_up"}).size(), 1u);
    EXPECT_EQ(log.Find(engine::log::Level::Info, {"SetUserproperties:level-2"}).size(), 1u);
    // Two matches, because the search for "level" also finds the "level_up" failure counted above;
    // the second is the failed user property.
    EXPECT_EQ(log.Find(engine::log::Level::Error, {"Analytics:", "level"}).size(), 2u);
}

// One start of the game: first, last, daysPlayed and highLevel are what the save holds beforehand,
// with an empty optional meaning the key is absent. The remaining fields are the time of the start
// and what must come out of it.
struct DayCase {
    const char* what;
    std::optional<DateTime> first, last;
    std::optional<int> daysPlayed, highLevel;
    DateTime now;
    std::vector<std::string> properties;
    int storedDays;  // -1: nothing stored
};

TEST_F(AnalyticsManagerTest, ReadySignalSetsThePlayDayProperties) {
    // The level sent is high_level plus one: 4 gives 5, 12 gives 13, and a missing key gives 1.
    // The two next-day rows show that retent_type needs full 24-hour spans since the first play:
    // 14 hours gives 0 and 25 hours gives 1, while days_played rises to 2 in both. From 1 December
    // 08:00 to 23 December 09:00 is 22 days and an hour, hence 22.
    const DayCase cases[] = {
        {"first start ever",
         {},
         {},
         {},
         {},
         At(12, 23, 10),
         {"level=1", "retent_type=0", "days_played=1"},
         -1},
        {"same day again",
         At(12, 23, 8),
         At(12, 23, 9),
         1,
         4,
         At(12, 23, 20),
         {"level=5", "retent_type=0", "days_played=1"},
         1},
        {"next day, under 24 h",
         At(12, 23, 20),
         At(12, 23, 20),
         1,
         0,
         At(12, 24, 10),
         {"level=1", "retent_type=0", "days_played=2"},
         2},
        {"next day, 25 h",
         At(12, 23, 8),
         At(12, 23, 9),
         1,
         0,
         At(12, 24, 9),
         {"level=1", "retent_type=1", "days_played=2"},
         2},
        {"days keep counting",
         At(12, 1, 8),
         At(12, 22, 9),
         6,
         12,
         At(12, 23, 9),
         {"level=13", "retent_type=22", "days_played=7"},
         7},
        {"a month on, same day of month",
         At(11, 23, 10),
         At(11, 23, 10),
         3,
         0,
         At(12, 23, 12),
         {"level=1", "retent_type=0", "days_played=3"},
         3},
    };
    for (const DayCase& c : cases) {
        // The save is shared by the rows, so each key is cleared first; otherwise the values of
        // one row would stand in for the empty optionals of the next.
        for (const char* key : {"firstTimePlay", "lastTimePlay", "days_played", "high_level"})
            save->DeleteKey(key);
        if (c.first) save->SetDateTime("firstTimePlay", *c.first);
        if (c.last) save->SetDateTime("lastTimePlay", *c.last);
        if (c.daysPlayed) save->SetInt("days_played", *c.daysPlayed);
        if (c.highLevel) save->SetInt("high_level", *c.highLevel);
        // User properties pile up over the rows, so the count before the signal marks where this
        // row's own entries begin.
        const std::size_t before = Properties().size();
        now = c.now;

        AnalyticsServiceManager::OnInitDone.Raise();

        const auto all = Properties();
        // Comparing the whole tail checks the values, their order and that nothing extra was sent.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.properties)
            << c.what;
        EXPECT_EQ(save->GetDateTime("lastTimePlay", {}), c.now) << c.what;
        // The first play time is written once: an existing value stays, and only a missing one
        // becomes the current time.
        EXPECT_EQ(save->GetDateTime("firstTimePlay", {}), c.first.value_or(c.now)) << c.what;
        // The default of -1 doubles as the mark for an absent key, which is how the first start
        // shows that it stores no day count.
        EXPECT_EQ(save->GetInt("days_played", -1), c.storedDays) << c.what;
    }
}

TEST_F(AnalyticsManagerTest, AnInactiveManagerIgnoresTheReadySignal) {
    manager.gameObject().SetActive(false);
    AnalyticsServiceManager::OnInitDone.Raise();
    EXPECT_TRUE(Properties().empty());
    // The save must stay untouched too; a stored lastTimePlay would change how the next start
    // counts its day.
    EXPECT_FALSE(save->HasKey("lastTimePlay"));
}

}  // namespace
}  // namespace services
