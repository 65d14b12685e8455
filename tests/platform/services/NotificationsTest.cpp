// The notification library keeps its schedule in notifications.json: what one start
// schedules the next one reads back; due reminders move to the status bar; a broken file
// or entry never stops the game.
#include <gtest/gtest.h>

#include "platform/services/Notifications.h"
#include "platform/files/TestFolder.h"

namespace platform {
namespace {

using engine::DateTime;
using testing::LogCapture;
using testing::ReadText;
using testing::TestFolder;
using testing::WriteText;

// Dereferences the parse result directly, so the text must be a valid ISO time.
DateTime At(const char* iso) {
    return *DateTime::ParseIso(iso);
}

// Reminders differ only in time and badge, so order and ids can be checked without other
// differences. The id is not set here; Schedule hands one out and returns it.
LocalNotification Reminder(const char* when, std::optional<std::int32_t> badge = {}) {
    LocalNotification n;
    n.title = "Hungry?";
    n.body = "Come back";
    n.group = "daily";
    n.deliveryTime = At(when);
    n.smallIcon = "s";
    n.largeIcon = "l";
    n.badgeNumber = badge;
    return n;
}

class NotificationStoreTest : public ::testing::Test {
  protected:
    // Each call stands for one start of the game: a new store reads whatever the folder holds at
    // that moment. It asks for the time through the fixture, so changing now also affects a store
    // that is already open.
    [[nodiscard]] std::unique_ptr<NotificationStore> Open() {
        return std::make_unique<NotificationStore>(dir.path(), [this] { return now; });
    }
    TestFolder dir;
    DateTime now = At("2026-12-23T10:00:00");
};

TEST_F(NotificationStoreTest, TheScheduleComesBackAtTheNextStart) {
    std::vector<LocalNotification> written;
    {
        auto store = Open();
        store->SetChannels({{"daily", "Daily", "Reminders"}});
        {
            // The batch has to end before the schedule is read and the store closed, hence its own
            // scope.
            const NotificationStore::Batch batch(store.get());
            store->Schedule(Reminder("2026-12-25T18:00:00", 3));
            store->Schedule(Reminder("2026-12-24T15:00:00"));
        }
        // Taken while the first store is open, so the comparison below sets what was in memory
        // against what the file gives back.
        written = store->scheduled();
    }
    auto again = Open();
    EXPECT_EQ(again->scheduled(), written);
    ASSERT_EQ(written.size(), 2u);
    // The reminder for the 24th was scheduled second but comes first, so the badge of 3 is found
    // at index 1.
    EXPECT_EQ(written[0].deliveryTime, At("2026-12-24T15:00:00")) << "kept in firing order";
    EXPECT_EQ(written[1].badgeNumber, 3);
    EXPECT_NE(written[0].id, written[1].id);
    ASSERT_EQ(again->channels().size(), 1u);
    EXPECT_EQ(again->channels()[0].name, "Daily");
    EXPECT_GT(again->Schedule(Reminder("2026-12-26T11:00:00")), written[1].id)
        << "ids are never reused";

    // The store called again is still open when the next one reads the folder, so the cancel must
    // reach the file at once and not wait for the store to close.
    again->CancelAllScheduled();
    EXPECT_TRUE(Open()->scheduled().empty());
}

TEST_F(NotificationStoreTest, DueRemindersAreShownUntilTheStatusBarIsCleared) {
    // This store is gone at the end of the statement, so the reminder survives only in the file.
    // The clock then moves past its 15:00, and the next store finds it due and lists it as
    // displayed.
    Open()->Schedule(Reminder("2026-12-23T15:00:00"));
    now = At("2026-12-24T09:00:00");
    auto store = Open();
    EXPECT_TRUE(store->scheduled().empty());
    ASSERT_EQ(store->displayed().size(), 1u);
    // The static call takes no store, yet its effect must already be in the file when a fresh one
    // opens.
    NotificationCentre::CancelAllDisplayedNotifications();
    EXPECT_TRUE(Open()->displayed().empty());
}

TEST_F(NotificationStoreTest, ABrokenFileOrEntryIsSetAsideAndTheRestKept) {
    // The array is never closed, so the whole file fails to parse and is set aside under a new
    // name.
    WriteText(dir / NotificationStore::kFileName, "{\"scheduled\": [");
    {
        // This capture ends with the scope, before the one that counts the warnings about single
        // entries.
        const LogCapture log;
        EXPECT_TRUE(Open()->scheduled().empty());
        EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.corrupt"));
    }
    // Entry 0 is valid, entry 1 has a time that cannot be parsed and entry 2 is a string instead
    // of an object. Each bad entry is skipped by itself and named by its index in a warning.
    WriteText(dir / NotificationStore::kFileName, R"({"scheduled": [
        {"id": 4, "channel": "daily", "title": "t", "body": "b",
         "fireTime": "2026-12-24T15:00:00", "smallIcon": "s", "largeIcon": "l"},
        {"id": 5, "channel": "daily", "title": "t", "body": "b",
         "fireTime": "tomorrow", "smallIcon": "s", "largeIcon": "l"},
        "junk"]})");
    const LogCapture log;
    auto store = Open();
    ASSERT_EQ(store->scheduled().size(), 1u);
    EXPECT_EQ(store->scheduled()[0].id, 4);
    EXPECT_EQ(log.Find(engine::log::Level::Warning, {"scheduled[1]"}).size(), 1u);
    EXPECT_EQ(log.Find(engine::log::Level::Warning, {"scheduled[2]"}).size(), 1u);
}

TEST_F(NotificationStoreTest, IdsNearTheirLimitAreNumberedAgainInsteadOfOverflowing) {
    // 2147483647 is the largest std::int32_t. In the first file no id is left above the kept one;
    // in the second only one is left, while two reminders are about to be scheduled.
    const std::pair<const char*, const char*> files[] = {
        {"the highest id kept", R"({"scheduled": [
            {"id": 2147483647, "channel": "daily", "title": "t", "body": "b",
             "fireTime": "2026-12-24T15:00:00", "smallIcon": "s", "largeIcon": "l"}]})"},
        {"the next id kept", R"({"nextId": 2147483647, "scheduled": [
            {"id": 2147483646, "channel": "daily", "title": "t", "body": "b",
             "fireTime": "2026-12-24T15:00:00", "smallIcon": "s", "largeIcon": "l"}]})"},
    };
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        WriteText(dir / NotificationStore::kFileName, text);
        auto store = Open();
        const std::int32_t a = store->Schedule(Reminder("2026-12-25T15:00:00"));
        const std::int32_t b = store->Schedule(Reminder("2026-12-26T15:00:00"));
        ASSERT_EQ(store->scheduled().size(), 3u);
        // Numbering starts over at 1 with the kept reminder, so the two new ones get 2 and 3.
        EXPECT_EQ(store->scheduled()[0].id, 1) << "the kept one first, in its old order";
        EXPECT_EQ(a, 2);
        EXPECT_EQ(b, 3);
        EXPECT_EQ(Open()->scheduled(), store->scheduled()) << "and so it comes back";
    }
}

TEST_F(NotificationStoreTest, RemindersPastTheEndOfTheCalendarAreNotKept) {
    auto store = Open();
    const LogCapture log;
    // The last second of the year 9999 is still accepted and gets the first id of an empty store.
    EXPECT_EQ(store->Schedule(Reminder("9999-12-31T23:59:59")), 1);
    // One day after 9999-12-31 falls in the year 10000, so the time is reached by adding a day.
    // Schedule answers 0 for a reminder it does not keep, which cannot be mistaken for an id, as
    // those start at 1.
    LocalNotification late = Reminder("9999-12-31T20:00:00");
    late.deliveryTime = late.deliveryTime.AddDays(1);
    EXPECT_EQ(store->Schedule(late), 0);
    EXPECT_EQ(log.Find(engine::log::Level::Warning, {"end of the calendar"}).size(), 1u);
    EXPECT_EQ(Open()->scheduled(), store->scheduled());
    EXPECT_EQ(store->scheduled().size(), 1u);
}

// The scheduler is never handed the store, so it has to find the live one itself. It refuses with
// a store but no channels, works with both, and refuses again, with id 0, once the store is gone.
TEST_F(NotificationStoreTest, TheSchedulerNeedsItsChannelsAndAStore) {
    NotificationScheduler scheduler;
    auto store = Open();
    EXPECT_FALSE(scheduler.CreateNotification()) << "no notification before the channels";
    scheduler.Initialize({{"daily", "Daily", "Reminders"}});
    EXPECT_TRUE(scheduler.CreateNotification());
    store.reset();
    EXPECT_FALSE(scheduler.CreateNotification());
    EXPECT_EQ(scheduler.ScheduleNotification(Reminder("2026-12-24T15:00:00")), 0);
}

}  // namespace
}  // namespace platform
