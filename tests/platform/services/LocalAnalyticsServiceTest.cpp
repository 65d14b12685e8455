/*
 * Runs LocalAnalyticsService on a database file in a temporary folder and checks its rows through
 * store(). The fixture owns the folder and the clock, and each service is built on both, so
 * building a second one in the same test acts as a restart over the same data. Events go in
 * through the log calls and come back as rows with name, parameters, time and session. Other tests
 * put a bad file or a directory in the database's place first, or queue dependency checks and then
 * deliver them.
 */
#include "platform/services/LocalAnalyticsService.h"

#include <gtest/gtest.h>

#include "platform/files/TestFolder.h"

namespace platform {
namespace {

using nlohmann::json;
using testing::LogCapture;
using testing::TestFolder;
using testing::WriteText;

// A fixed start keeps the expected time strings exact. Dereferencing the result needs fields that
// form a valid date.
const engine::DateTime kStart = *engine::DateTime::FromFields(2026, 12, 23, 10, 0, 0);

struct AnalyticsServiceTest : ::testing::Test {
    TestFolder folder;
    // The service reads this through a lambda, so assigning it moves the time for later events.
    // The lambda holds the fixture's pointer, so no service may outlive the fixture.
    engine::DateTime now = kStart;
    [[nodiscard]] std::unique_ptr<LocalAnalyticsService> Make(int readyOnCheck = 1) {
        return std::make_unique<LocalAnalyticsService>(
            folder.path(), LocalAnalyticsService::Settings{readyOnCheck}, [this] { return now; });
    }
};

TEST_F(AnalyticsServiceTest, EventsAndPropertiesAreRowsInOrderWithTheirParameters) {
    {
        // The inner scope destroys this service before the second one opens the same file, so the
        // rows can only come from disk.
        auto service = Make();
        service->LogEvent("level_start");
        // 10:00:00 plus 42 seconds gives the 10:00:42 expected for the second event.
        now = now.AddSeconds(42);
        service->LogEvent("level_complete", {{"level", "7"}, {"timeplayed", "42"}});
        service->LogEvent("ad_impression", "value", 0.25);
        service->LogTypedEvent("ad_impression",
                               {{"ad_format", "MREC"}, {"value", 0.0015}, {"currency", "USD"}});
        service->SetUserProperty("level", "7");
    }
    // A second start reads the rows back from the file and counts a new session.
    auto service = Make();
    service->LogEvent("level_fail", {{"level", "2"}});
    const auto events = service->store().Events();
    // Four events from the first start and one from the second; the user property is kept apart
    // and adds no event row.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].name, "level_start");
    // An event without parameters reads back as an empty array, not as null.
    EXPECT_EQ(events[0].params, json::array());
    EXPECT_EQ(events[0].time, "2026-12-23T10:00:00");
    EXPECT_EQ(events[1].name, "level_complete");
    // Parameters are an array of pairs because a json object would sort its keys and lose the
    // order given. The text "7" stays text, while 0.25 below stays a number.
    EXPECT_EQ(events[1].params, json::parse(R"([["level","7"],["timeplayed","42"]])"));
    EXPECT_EQ(events[1].time, "2026-12-23T10:00:42");
    EXPECT_EQ(events[2].params, json::parse(R"([["value",0.25]])"));
    EXPECT_EQ(events[3].params,
              json::parse(R"([["ad_format","MREC"],["value",0.0015],["currency","USD"]])"))
        << "a number stays a number among texts";
    EXPECT_EQ(events[4].name, "level_fail");
    EXPECT_EQ(events[0].session, 1);
    EXPECT_EQ(events[4].session, 2);
    // Ids keep rising across the restart: index 2 is from the first session, index 4 from the
    // second.
    EXPECT_LT(events[2].id, events[4].id);

    const auto properties = service->store().UserProperties();
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].name, "level");
    EXPECT_EQ(properties[0].value, "7");
}

TEST_F(AnalyticsServiceTest, TextWithQuotesIsStoredAsGiven) {
    auto service = Make();
    // A single quote would end an SQL string literal if the name were pasted into a statement.
    // Getting the exact text back shows that it is handled as data.
    service->LogEvent("x'); DROP TABLE events; --", {{"p\"", "v'\""}});
    const auto events = service->store().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "x'); DROP TABLE events; --");
    EXPECT_EQ(events[0].params, json::parse(R"([["p\"","v'\""]])"));
}

TEST_F(AnalyticsServiceTest, ADamagedDatabaseIsMovedAsideAndANewOneKeepsTheEvents) {
    // These 15 characters and the zero byte make up the 16-byte header of an SQLite file. With
    // junk after it, the file passes for a database at its start but cannot be read as one. The
    // zero is appended by itself because a string literal would end at it.
    std::string damaged = "SQLite format 3";
    damaged += '\0';
    damaged += std::string(4096, '\x7f');
    for (const std::string& content : {std::string("this is not a database, it is plain text...."),
                                       damaged}) {
        // Fifteen characters stop just before the zero byte, so the trace stays printable.
        SCOPED_TRACE(content.substr(0, 15));
        // Each pass needs its own folder, or the second would find the database and the .corrupt
        // file left by the first.
        TestFolder own;
        WriteText(own / "analytics.sqlite", content);
        LogCapture log;
        {
            LocalAnalyticsService service(own.path(), LocalAnalyticsService::Settings{1},
                                          [this] { return now; });
            ASSERT_TRUE(service.store().isOpen());
            service.LogEvent("level_start");
        }
        // The old content must survive byte for byte under the new name.
        EXPECT_EQ(testing::ReadText(own / "analytics.sqlite.corrupt"), content);
        EXPECT_EQ(log.Find(engine::log::Level::Error, {"analytics.sqlite.corrupt"}).size(), 1u);
        // A further start shows that the replacement is a real file on disk and not only held in
        // memory.
        LocalAnalyticsService again(own.path(), LocalAnalyticsService::Settings{1},
                                    [this] { return now; });
        ASSERT_EQ(again.store().Events().size(), 1u) << "kept at the next start";
    }
}

TEST_F(AnalyticsServiceTest, ADatabaseThatCannotOpenDropsEventsWithOneWarning) {
    // A directory under the database's name makes opening fail without touching file permissions.
    std::filesystem::create_directory(folder / "analytics.sqlite");
    LogCapture log;
    auto service = Make();
    EXPECT_FALSE(service->store().isOpen());
    EXPECT_EQ(log.Find(engine::log::Level::Error, {"Analytics:"}).size(), 1u);
    service->LogEvent("level_start");
    service->SetUserProperty("level", "1");
    service->LogEvent("level_up", {{"level", "2"}});
    // Two events and one property are dropped, yet only one warning is logged.
    EXPECT_EQ(log.Find(engine::log::Level::Warning, {"Analytics:"}).size(), 1u);
    EXPECT_TRUE(service->store().Events().empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "analytics.sqlite")) << "left alone";
}

TEST_F(AnalyticsServiceTest, DependencyCheckIsAvailableFromTheSetCheckOnDelivery) {
    // With 3, checks 1 and 2 are not available and checks 3 and 4 are; with 1 all four are; with 0
    // none is.
    for (const int readyOnCheck : {1, 3, 0}) {
        auto service = Make(readyOnCheck);
        std::vector<DependencyStatus> results;
        // The callbacks write to results by reference, so they have to be delivered while it is in
        // scope.
        for (int i = 0; i < 4; ++i)
            service->CheckDependencies([&](DependencyStatus s) { results.push_back(s); });
        EXPECT_TRUE(results.empty()) << "completions wait for delivery";
        service->DeliverPending();
        ASSERT_EQ(results.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // The check number is i + 1. Without the test for a positive setting, 0 would count as
            // reached by every check.
            const bool available = readyOnCheck > 0 && i + 1 >= readyOnCheck;
            EXPECT_EQ(results[i] == DependencyStatus::Available, available)
                << "readyOnCheck " << readyOnCheck << ", check " << i + 1;
        }
    }
}

}  // namespace
}  // namespace platform
