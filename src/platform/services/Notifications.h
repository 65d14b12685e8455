#pragma once
// The local notification library. Scheduled reminders are kept in DIR/notifications.json
// (rewritten atomically on every change, like the save store), so a schedule made at one
// start is there at the next:
//   {"nextId": 7,
//    "channels":  [{"id": "daily", "name": "Daily reminders", "description": "..."}],
//    "scheduled": [{"id": 6, "channel": "daily", "title": "...", "body": "...",
//                   "fireTime": "2026-12-24T15:00:00", "smallIcon": "...",
//                   "largeIcon": "...", "badge": 1}],
//    "displayed": [ ...same shape: reminders whose time has come... ]}
// Times are local wall-clock time (engine::DateTime). A reminder whose time has passed
// counts as shown in the status bar until it is cancelled there. A file that cannot be
// parsed is moved aside (see JsonFile); a malformed entry is dropped with a warning.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "platform/files/JsonFile.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool operator==(const NotificationChannel&) const = default;
};

/// One notification; `group` is the channel it posts to.
struct LocalNotification {
    std::int32_t id = 0;  // given by Schedule
    std::string title;
    std::string body;
    std::string group;
    engine::DateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<std::int32_t> badgeNumber;
    bool operator==(const LocalNotification&) const = default;
};

[[nodiscard]] nlohmann::json NotificationToJson(const LocalNotification& n);
/// Nothing when a field is missing or of the wrong type.
[[nodiscard]] std::optional<LocalNotification> NotificationFromJson(const nlohmann::json& j);

class NotificationStore {
  public:
    static constexpr std::string_view kFileName = "notifications.json";
    using Clock = std::function<engine::DateTime()>;

    /// Loads DIR/notifications.json; `now` is the game's calendar (reminders due by then
    /// move to the status bar). Becomes Instance().
    NotificationStore(const std::filesystem::path& directory, Clock now);
    ~NotificationStore();
    NotificationStore(const NotificationStore&) = delete;
    NotificationStore& operator=(const NotificationStore&) = delete;
    [[nodiscard]] static NotificationStore* Instance() { return instance_; }

    [[nodiscard]] engine::DateTime Now() const { return now_(); }
    void SetChannels(std::vector<NotificationChannel> channels);
    [[nodiscard]] const std::vector<NotificationChannel>& channels() const { return channels_; }
    /// Keeps the notification with a new id (returned) and writes the file. Ids are
    /// positive; when they run out every kept reminder is numbered again from 1. A
    /// notification due after DateTime::Latest() cannot be kept: a warning, and 0.
    std::int32_t Schedule(LocalNotification notification);
    void CancelAllScheduled();
    void CancelAllDisplayed();
    /// Moves every scheduled reminder due by `now` to the status bar.
    void DeliverDue(engine::DateTime now);
    /// In delivery-time order (ties: scheduling order).
    [[nodiscard]] const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    [[nodiscard]] const std::vector<LocalNotification>& displayed() const { return displayed_; }
    [[nodiscard]] const std::filesystem::path& path() const { return file_.path(); }
    [[nodiscard]] nlohmann::json ToJson() const;

    /// While one lives, changes are written once, when the last one ends (a month of
    /// reminders is one write, not eighty).
    class Batch {
      public:
        explicit Batch(NotificationStore* store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        NotificationStore* store_;
    };

  private:
    void Load();
    void Renumber();
    void Persist() const;

    JsonFile file_;
    Clock now_;
    std::int32_t nextId_ = 1;
    int batchDepth_ = 0;
    mutable bool pendingWrite_ = false;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    std::vector<LocalNotification> displayed_;
    static inline NotificationStore* instance_ = nullptr;
};

/// The scene component that schedules and cancels, over the app's NotificationStore.
class NotificationScheduler final : public engine::Component {
  public:
    /// Registers the channels (every other channel setting stays at its default).
    void Initialize(std::vector<NotificationChannel> channels);
    [[nodiscard]] bool initialized() const { return initialized_; }
    /// A blank notification; nothing before Initialize or without a store.
    [[nodiscard]] std::optional<LocalNotification> CreateNotification() const;
    /// The id given; 0 (and a warning) without a store.
    std::int32_t ScheduleNotification(const LocalNotification& notification);
    /// Cancels every notification scheduled through the library.
    void CancelAllNotifications();

  private:
    bool initialized_ = false;
};

/// What the app was opened with when a reminder was tapped.
struct NotificationIntent {
    std::int32_t id = 0;  // 0: not known
    std::string channel;
};

/// The device's notification centre.
class NotificationCentre {
  public:
    /// The notification the app was opened from, nothing on an ordinary start.
    [[nodiscard]] static std::optional<NotificationIntent> GetLastNotificationIntent();
    /// Clears every notification of the game shown in the status bar.
    static void CancelAllDisplayedNotifications();
    /// Set at start-up (`--from-notification`).
    static void SetLastNotificationIntent(std::optional<NotificationIntent> intent);

  private:
    static inline std::optional<NotificationIntent> lastIntent_;
};

}  // namespace platform
