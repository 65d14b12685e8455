// The reminder schedule: 30 days after today, hours by weekday, bodies drawn from the
// configuration; every start replaces what the last one scheduled.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "platform/services/Notifications.h"
#include "platform/files/TestFolder.h"
#include "services/NotificationConfig.h"
#include "services/NotificationManager.h"

namespace services {
namespace {

using engine::DateTime;

constexpr float kStep = 1.f / 60;

// Takes valid ISO times only, since the parse result is dereferenced without a check.
DateTime At(const char* iso) {
    return *DateTime::ParseIso(iso);
}

// Name, description and title are all built from the channel id, so a test can tell from a
// reminder's group which title it must have: group week goes with "Title week".
NotiData Entry(NotiType type, std::string channel, std::vector<std::string> bodies) {
    NotiData d;
    d.channelID = std::move(channel);
    d.channelName = "Name " + d.channelID;
    d.channelDes = "About " + d.channelID;
    d.title = "Title " + d.channelID;
    d.content = std::move(bodies);
    d.smallIconName = "small";
    d.largeIconName = "large";
    d.notiType = type;
    return d;
}

// The bodies differ between the kinds, so a body alone shows which entry it was drawn from.
NotificationConfig FullConfig() {
    return {{Entry(NotiType::Monday_Thursday, "week", {"w1", "w2", "w3"}),
             Entry(NotiType::Friday, "fri", {"f1"}),
             Entry(NotiType::Weekend, "end", {"e1", "e2"})}};
}

// The store and the clock belong to the fixture and outlive each world, as scheduled reminders
// outlive the app. A test sets the time through StartApp, which replaces the world, and then looks
// at what the manager left in the store.
class NotificationManagerTest : public ::testing::Test {
  protected:
    /// One app start at `when`: a fresh world with the manager; runs a couple of frames.
    void StartApp(const char* when) {
        now = At(when);
        // Each start gets a new seed, so the random draw of bodies differs from one start to the
        // next. The assignment also destroys the previous world, and the previous manager with it,
        // before the new manager is created.
        world = std::make_unique<engine::World>(++seed);
        // Created inactive so that the manager does not start before its configuration and
        // scheduler are set.
        engine::GameObject& o = world->CreateObject("NotificationManager", nullptr, false);
        auto& scheduler = o.AddComponent<platform::NotificationScheduler>();
        manager = &o.AddComponent<NotificationManager>();
        manager->data = &config;
        manager->manager = &scheduler;
        o.SetActive(true);
        world->Frame(kStep);
        world->Frame(kStep);
    }
    [[nodiscard]] const std::vector<platform::LocalNotification>& Scheduled() const {
        return store.scheduled();
    }

    platform::testing::TestFolder dir;
    DateTime now;
    // The store asks for the time through the fixture's clock, so changing now moves time for it
    // without waiting.
    platform::NotificationStore store{dir.path(), [this] { return now; }};
    NotificationConfig config = FullConfig();
    std::unique_ptr<engine::World> world;
    NotificationManager* manager = nullptr;
    std::uint64_t seed = 0;
};

struct WeekdayCase {
    const char* start;
    const char* weekday;
    // Thirty days are four whole weeks and two more days. A week has 4 x 2 reminders from Monday
    // to Thursday, 2 on Friday and 2 x 4 at the weekend, 18 in all, so four weeks give 72. The two
    // extra days are the two after the start: from a Sunday, Monday and Tuesday add 4 for 76; from
    // a Thursday, Friday and Saturday add 6 for 78; from a Friday, the weekend adds 8 for 80.
    std::size_t reminders;
    const char* first;  // the first reminder's time
};

TEST_F(NotificationManagerTest, ThirtyDaysByWeekdayFromEveryStartDay) {
    const WeekdayCase cases[] = {
        {"2026-12-20T09:00:00", "Sunday", 76, "2026-12-21T15:00:00"},
        {"2026-12-21T23:59:59", "Monday", 76, "2026-12-22T15:00:00"},
        {"2026-12-22T00:00:00", "Tuesday", 76, "2026-12-23T15:00:00"},
        {"2026-12-23T16:00:00", "Wednesday", 76, "2026-12-24T15:00:00"},
        {"2026-12-24T10:00:00", "Thursday", 78, "2026-12-25T18:00:00"},
        {"2026-12-25T10:00:00", "Friday", 80, "2026-12-26T11:00:00"},
        {"2026-12-26T10:00:00", "Saturday", 78, "2026-12-27T11:00:00"},
    };
    const std::map<NotiType, std::string> channelOf = {
        {NotiType::Monday_Thursday, "week"}, {NotiType::Friday, "fri"}, {NotiType::Weekend, "end"}};
    // The store is shared by the cases, so the exact count also shows that the reminders of the
    // previous start are gone.
    for (const WeekdayCase& c : cases) {
        SCOPED_TRACE(c.weekday);
        StartApp(c.start);
        const auto& list = Scheduled();
        ASSERT_EQ(list.size(), c.reminders);
        EXPECT_EQ(list.front().deliveryTime, At(c.first));
        // Days are counted from the date without its time, so the start at 23:59:59 has its first
        // reminder day one second later and still counts it as day 1.
        const DateTime today = now.DateOnly();
        EXPECT_EQ(DateTime::DaysBetween(today, list.back().deliveryTime), 30);
        for (const auto& n : list) {
            EXPECT_GE(DateTime::DaysBetween(today, n.deliveryTime), 1) << "today gets none";
            const NotiType kind = NotificationManager::KindOfDay(n.deliveryTime.DayOfWeek());
            // The group of a reminder is its channel id, which ties the weekday of the delivery to
            // the configuration entry it came from.
            EXPECT_EQ(n.group, channelOf.at(kind)) << n.deliveryTime.ToIso();
            const auto hours = NotificationManager::HoursOf(kind);
            EXPECT_NE(std::find(hours.begin(), hours.end(), n.deliveryTime.Hour()), hours.end());
            EXPECT_EQ(n.deliveryTime.Minute(), 0);
            EXPECT_EQ(n.title, "Title " + n.group);
            EXPECT_FALSE(n.badgeNumber);
        }
    }
}

TEST_F(NotificationManagerTest, AWednesdayStartAndAMonthEndRollOn) {
    StartApp("2026-12-23T12:00:00");
    std::vector<std::string> firstDays;
    // Eight reminders cover the first three days: two on Thursday, two on Friday and four on
    // Saturday.
    for (std::size_t i = 0; i < 8; ++i) firstDays.push_back(Scheduled()[i].deliveryTime.ToIso());
    EXPECT_EQ(firstDays, (std::vector<std::string>{"2026-12-24T15:00:00", "2026-12-24T20:00:00",
                                                   "2026-12-25T18:00:00", "2026-12-25T22:00:00",
                                                   "2026-12-26T11:00:00", "2026-12-26T15:00:00",
                                                   "2026-12-26T19:00:00", "2026-12-26T22:00:00"}));

    StartApp("2027-01-31T08:00:00");  // a Sunday on the 31st: on into February and March
    EXPECT_EQ(Scheduled().front().deliveryTime, At("2027-02-01T15:00:00"));
    // February 2027 has 28 days, so day 28 is its last and day 30 is the 2nd of March, a Tuesday
    // with its later reminder at 20:00.
    EXPECT_EQ(Scheduled().back().deliveryTime, At("2027-03-02T20:00:00"));
}

TEST_F(NotificationManagerTest, ASecondStartReplacesTheScheduleWithFreshBodies) {
    StartApp("2026-12-23T12:00:00");
    // A copy, because the second start changes the store's own list.
    const auto firstRun = Scheduled();
    StartApp("2026-12-23T18:00:00");
    ASSERT_EQ(Scheduled().size(), firstRun.size()) << "cancelled and built again, not added";
    std::set<std::string> bodies;
    bool anyDifferent = false;
    // Both starts fall on the same date, so index i has the same delivery time in both runs. One
    // differing body is enough: Friday has a single line and cannot change.
    for (std::size_t i = 0; i < firstRun.size(); ++i) {
        bodies.insert(Scheduled()[i].body);
        anyDifferent = anyDifferent || Scheduled()[i].body != firstRun[i].body;
    }
    EXPECT_TRUE(anyDifferent) << "bodies are drawn again";
    EXPECT_EQ(bodies, (std::set<std::string>{"w1", "w2", "w3", "f1", "e1", "e2"}));
    // Still three after two starts, so registering a channel again adds no second one. They stand
    // in the order of the configuration.
    ASSERT_EQ(store.channels().size(), 3u);
    EXPECT_EQ(store.channels()[2].name, "Name end");
}

TEST_F(NotificationManagerTest, BrokenEntriesLeaveOnlyTheirRemindersOut) {
    config = {{Entry(NotiType::Monday_Thursday, "", {"w"}),
               Entry(NotiType::Weekend, "end", {})}};  // no Friday entry at all
    const engine::test::LogCapture log;
    StartApp("2026-12-23T12:00:00");  // Wednesday: 16 weekday days in the 30
    // From Thursday the 24th, four whole weeks hold 16 days of the Monday to Thursday kind and the
    // extra Thursday makes 17. With two reminders each that is 34; Fridays and weekends add
    // nothing.
    ASSERT_EQ(Scheduled().size(), 2u * 17u);
    EXPECT_EQ(Scheduled().front().group, "default_channel") << "an empty channel id";
    EXPECT_TRUE(log.Has(engine::log::Level::Error, "has no body lines"));
}

TEST_F(NotificationManagerTest, OpenedFromAReminderClearsTheStatusBar) {
    StartApp("2026-12-23T12:00:00");
    now = At("2026-12-25T08:00:00");
    // By the morning of the 25th the two reminders of the 24th, at 15:00 and 20:00, are due and
    // move to the status bar.
    store.DeliverDue(now);
    ASSERT_EQ(store.displayed().size(), 2u);
    // Closes the app first, so the next start is a new launch over the same store.
    world.reset();

    // Must be set before the start, which is when the manager looks for it. It is static, so it is
    // cleared afterwards to keep later tests from looking as if they were opened from a reminder.
    platform::NotificationCentre::SetLastNotificationIntent(platform::NotificationIntent{});
    StartApp("2026-12-25T08:00:00");
    platform::NotificationCentre::SetLastNotificationIntent(std::nullopt);
    EXPECT_TRUE(store.displayed().empty());
}

TEST_F(NotificationManagerTest, ADuplicateDestroysItselfAndTheFirstIsKeptAcrossScenes) {
    StartApp("2026-12-23T12:00:00");
    engine::GameObject& second = world->CreateObject("Second", nullptr, false);
    auto& other = second.AddComponent<NotificationManager>();
    // The duplicate gets a configuration but no scheduler; it is expected to go away before it
    // would schedule anything.
    other.data = &config;
    second.SetActive(true);
    world->Frame(kStep);
    world->Frame(kStep);
    EXPECT_EQ(NotificationManager::instance, manager);
    // The search includes inactive objects, so merely switching the duplicate off would not pass.
    EXPECT_EQ(world->FindIncludingInactive("Second"), nullptr);
    EXPECT_TRUE(world->IsKeptOnLoad(manager->gameObject()));
}

}  // namespace
}  // namespace services
