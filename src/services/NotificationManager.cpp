/*
 * Turns the calendar into scheduled notifications in three stages: the days ahead become dated
 * slots, each slot is matched with a configuration entry, and that entry becomes one notification
 * handed to the scheduler. Start leads into ScheduleNotification, which starts a coroutine that
 * clears the old set and sends the new one. Channels are registered before the coroutine starts,
 * and isInited keeps that from being repeated. The configuration and the scheduler must be set
 * before Start, since both are used without a null test.
 */
#include "services/NotificationManager.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/services/Notifications.h"
#include "services/NotificationConfig.h"

namespace services {

namespace {
constexpr int kSunday = 0;
constexpr int kFriday = 5;
constexpr int kSaturday = 6;
}  // namespace

// Any number other than 0, 5 and 6 falls through to Monday_Thursday, so NONE is never returned.
NotiType NotificationManager::KindOfDay(int dayOfWeek) {
    if (dayOfWeek == kSaturday || dayOfWeek == kSunday) return NotiType::Weekend;
    if (dayOfWeek == kFriday) return NotiType::Friday;
    return NotiType::Monday_Thursday;
}

// Hours are on the 24-hour clock and ascend within a day; ReminderSlots relies on that for its
// firing order. NONE gives an empty list and so no slots.
std::vector<int> NotificationManager::HoursOf(NotiType kind) {
    switch (kind) {
        case NotiType::Monday_Thursday:
            return {15, 20};
        case NotiType::Friday:
            return {18, 22};
        case NotiType::Weekend:
            return {11, 15, 19, 22};
        case NotiType::NONE:
            break;
    }
    return {};
}

// Counting starts at tomorrow, so nothing is planned for the current day. From a Wednesday, day 1
// is Thursday (15:00 and 20:00), day 2 Friday (18:00 and 22:00) and day 3 Saturday (four slots);
// the 30 days give 76 slots.
std::vector<ReminderSlot> NotificationManager::ReminderSlots(engine::DateTime today) {
    std::vector<ReminderSlot> slots;
    // The time of day is dropped first, because the hours are added as seconds from midnight.
    const engine::DateTime midnight = today.DateOnly();
    for (int d = 1; d <= kDaysAhead; ++d) {
        const engine::DateTime date = midnight.AddDays(d);
        const NotiType kind = KindOfDay(date.DayOfWeek());
        for (int hour : HoursOf(kind))
            slots.push_back({date.AddSeconds(hour * engine::DateTime::kSecondsPerHour), kind});
    }
    return slots;
}

void NotificationManager::Start() {
    if (instance && instance != this) {
        world().Destroy(gameObject());
        return;
    }
    instance = this;
    // Only an object without a parent is marked to survive scene loads.
    if (!gameObject().transform().parent()) world().DontDestroyOnLoad(gameObject());
    if (!isInited) RegisterChannels();
    ScheduleNotification();
    if (platform::NotificationCentre::GetLastNotificationIntent())
        platform::NotificationCentre::CancelAllDisplayedNotifications();
}

void NotificationManager::OnDestroy() {
    // A duplicate destroyed by Start must not clear the pointer to the live instance.
    if (instance == this) instance = nullptr;
}

void NotificationManager::RegisterChannels() {
    std::vector<platform::NotificationChannel> channels;
    for (const NotiData& entry : data->dataList)
        channels.push_back({entry.channelID, entry.channelName, entry.channelDes});
    manager->Initialize(std::move(channels));
    // Set last, so an exception from Initialize leaves the flag false and the next call registers
    // again.
    isInited = true;
}

void NotificationManager::ScheduleNotification() {
    if (!isInited) RegisterChannels();
    StartCoroutine(ScheduleRoutine(), "ScheduleRoutine");
}

engine::Routine NotificationManager::ScheduleRoutine() {
    {
        // One write of the file for the whole month.
        const platform::NotificationStore::Batch batch(platform::NotificationStore::Instance());
        // Cancelling comes before sending; the other way round it would remove the new reminders
        // too. The inner block ends the batch before the coroutine waits.
        manager->CancelAllNotifications();
        for (const ReminderSlot& slot : ReminderSlots(Today()))
            SendNotification(slot.kind, slot.fireTime);
    }
    co_await engine::NextFrame{};
}

void NotificationManager::SendNotification(NotiType notiType, engine::DateTime fireTime) {
    // Caught per reminder, so one bad entry is logged and the loop in ScheduleRoutine goes on to
    // the next slot.
    try {
        const NotiData* entry = data->FindByType(notiType);
        if (!entry) return;
        if (entry->content.empty())
            throw std::out_of_range("the entry for channel '" + entry->channelID +
                                    "' has no body lines");
        // Each reminder draws its own body line, so two slots of the same kind can differ.
        const int index = world().random().Range(0, static_cast<int>(entry->content.size()));
        SendNotification(entry->title, entry->content.at(static_cast<std::size_t>(index)), fireTime,
                         std::nullopt, false, entry->channelID, entry->smallIconName,
                         entry->largeIconName);
    } catch (const std::exception& e) {
        engine::log::Error("NotificationManager: reminder at " + fireTime.ToIso() +
                           " left out: " + e.what());
    }
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           engine::DateTime deliveryTime,
                                           std::optional<std::int32_t> badgeNumber,
                                           bool /*reschedule*/, const std::string& channel,
                                           const std::string& smallIcon,
                                           const std::string& largeIcon) {
    std::optional<platform::LocalNotification> notification = manager->CreateNotification();
    if (!notification) return;
    notification->title = title;
    notification->body = body;
    notification->group = channel.empty() ? channelId : channel;
    notification->deliveryTime = deliveryTime;
    notification->smallIcon = smallIcon;
    notification->largeIcon = largeIcon;
    // Without a badge number the notification keeps the value it was created with.
    if (badgeNumber) notification->badgeNumber = badgeNumber;
    manager->ScheduleNotification(*notification);
}

// The store's clock is preferred, and local time serves only when there is no store.
engine::DateTime NotificationManager::Today() const {
    if (const platform::NotificationStore* store = platform::NotificationStore::Instance())
        return store->Now();
    return engine::DateTime::LocalNow();
}

}  // namespace services
