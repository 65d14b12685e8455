/*
 * Makes the attribution, social and notification objects in the constructor's initialiser list,
 * then applies the command line's choices through static platform calls. The notification store
 * has to exist by then, because the tapped reminder is picked from what it has displayed. The
 * schedule printer only reads the store it is handed.
 */
#include "app/shell/StartupServices.h"

#include <array>
#include <ostream>

#include "app/shell/CommandLine.h"
#include "platform/services/Attribution.h"
#include "platform/device/Network.h"
#include "platform/services/Notifications.h"
#include "platform/services/Social.h"

namespace app {

namespace {
constexpr std::array<const char*, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Offline is tested first, so it wins when both switches are set; with neither, the empty result
// names no override.
std::optional<platform::NetworkReachability> NetworkOverride(const Options& o) {
    if (o.offline) return platform::NetworkReachability::NotReachable;
    if (o.online) return platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}
}  // namespace

StartupServices::StartupServices(const Options& options, const std::string& dataDir,
                                 std::function<engine::DateTime()> now)
    : attribution_(std::make_unique<platform::Attribution>(dataDir)),
      social_(std::make_unique<platform::Social>()),
      notifications_(std::make_unique<platform::NotificationStore>(dataDir, std::move(now))) {
    platform::Network::SetOverride(NetworkOverride(options));
    if (!options.fromNotification) {
        platform::NotificationCentre::SetLastNotificationIntent(std::nullopt);
        return;
    }
    // Opened by tapping a reminder: the newest one shown, when there is one.
    platform::NotificationIntent intent;
    if (const auto& shown = notifications_->displayed(); !shown.empty()) {
        intent.id = shown.back().id;
        intent.channel = shown.back().group;
    }
    // With nothing displayed this still sets an intent, with its default id and channel, unlike
    // the cleared state above.
    platform::NotificationCentre::SetLastNotificationIntent(intent);
}

StartupServices::~StartupServices() = default;

void PrintNotificationSchedule(const platform::NotificationStore& store, std::ostream& out) {
    const auto& list = store.scheduled();
    out << list.size() << " reminders scheduled\n";
    for (const platform::LocalNotification& n : list) {
        // Characters 0 to 9 are taken as the date and 11 to 15 as the time, so a text ending in
        // T18:30:00 prints 18:30; one shorter than 11 characters makes substr throw.
        const std::string iso = n.deliveryTime.ToIso();
        out << kWeekdays.at(static_cast<std::size_t>(n.deliveryTime.DayOfWeek())) << ' '
            << iso.substr(0, 10) << ' ' << iso.substr(11, 5) << "  [" << n.group << "]  " << n.title
            << "  " << n.body << '\n';
    }
}

}  // namespace app
