#pragma once
// Keeps a month of reminders scheduled: at every app start it cancels what it scheduled
// before and schedules the next 30 days, at hours that depend on the weekday. Lives until
// the app ends; a second one destroys itself when it starts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "services/NotiData.h"

namespace platform {
class NotificationScheduler;
}

namespace services {

struct NotificationConfig;

/// One reminder of the schedule: when, and which kind of day chose the hour.
struct ReminderSlot {
    engine::DateTime fireTime;
    NotiType kind = NotiType::NONE;
};

class NotificationManager final : public engine::Component {
  public:
    static constexpr int kDaysAhead = 30;

    const NotificationConfig* data = nullptr;            // setting: the configuration asset
    platform::NotificationScheduler* manager = nullptr;  // setting: schedules and cancels
    bool isInited = false;                               // the channels are registered
    std::string channelId = "default_channel";           // fallback channel
    static inline NotificationManager* instance = nullptr;

    void Start() override;
    void OnDestroy() override;

    /// Registers the channels once, then starts the schedule routine.
    void ScheduleNotification();
    /// One reminder of the kind at `fireTime`; a kind without an entry is left out.
    void SendNotification(NotiType notiType, engine::DateTime fireTime);
    /// One notification. `reschedule` is accepted and not used.
    void SendNotification(const std::string& title, const std::string& body,
                          engine::DateTime deliveryTime, std::optional<std::int32_t> badgeNumber,
                          bool reschedule, const std::string& channel, const std::string& smallIcon,
                          const std::string& largeIcon);

    /// The reminders for the kDaysAhead days after `today`'s date, in firing order.
    [[nodiscard]] static std::vector<ReminderSlot> ReminderSlots(engine::DateTime today);
    /// The kind of day for a weekday (0 = Sunday ... 6 = Saturday) and its hours.
    [[nodiscard]] static NotiType KindOfDay(int dayOfWeek);
    [[nodiscard]] static std::vector<int> HoursOf(NotiType kind);

  private:
    void RegisterChannels();
    engine::Routine ScheduleRoutine();
    [[nodiscard]] engine::DateTime Today() const;
};

}  // namespace services
