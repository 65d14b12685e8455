#pragma once
// The local stand-ins of the start-up services' SDKs, made once for the app: attribution,
// the social service and the notification store; the network and notification-intent
// switches of the command line are applied here too.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/DateTime.h"

namespace platform {
class Attribution;
class NotificationStore;
class Social;
}  // namespace platform

namespace app {

struct Options;

class StartupServices {
  public:
    /// `now`: the game calendar's current date and time.
    StartupServices(const Options& options, const std::string& dataDir,
                    std::function<engine::DateTime()> now);
    ~StartupServices();
    StartupServices(const StartupServices&) = delete;
    StartupServices& operator=(const StartupServices&) = delete;

    [[nodiscard]] platform::NotificationStore& notifications() { return *notifications_; }

  private:
    std::unique_ptr<platform::Attribution> attribution_;
    std::unique_ptr<platform::Social> social_;
    std::unique_ptr<platform::NotificationStore> notifications_;
};

/// Frames the app runs before the reminder list is printed (the schedule runs at the
/// first one).
inline constexpr int kListNotificationsFrames = 2;

/// Prints the scheduled reminders, one a line: weekday, date, time, channel, title, body.
void PrintNotificationSchedule(const platform::NotificationStore& store, std::ostream& out);

}  // namespace app
