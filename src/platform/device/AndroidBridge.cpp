/*
 * Imitates starting Android activities on a desktop by recording the action, logging it and
 * showing a toast. AndroidActivity holds no state of its own; the outcome depends on static fields
 * of AndroidBridge, which are shared by the whole process and have no locking. Settings made
 * through the switches therefore last until they are changed or Reset is called.
 */
#include "platform/device/AndroidBridge.h"

#include "engine/Log.h"
#include "platform/device/Toast.h"

namespace platform {

namespace {
constexpr std::string_view kWifiSettingsAction = "android.settings.WIFI_SETTINGS";
}  // namespace

void AndroidActivity::StartActivity(const AndroidIntent& intent) {
    // Checked before anything is recorded, so a refused start leaves no entry in started_ and
    // shows no toast.
    if (!AndroidBridge::startFailure_.empty())
        throw AndroidError("no activity handles " + intent.action() + ": " +
                           AndroidBridge::startFailure_);
    AndroidBridge::started_.push_back(intent.action());
    engine::log::Info("Android: start activity " + intent.action());
    // No system screen opens on a desktop: say what would have.
    Toast::Show(intent.action() == kWifiSettingsAction ? "Opening the Wi-Fi settings..."
                                                       : "Opening " + intent.action());
}

std::unique_ptr<AndroidActivity> AndroidBridge::CurrentActivity() {
    // Callers must handle null; otherwise each call hands them a new object to own.
    if (!hasActivity_) return nullptr;
    return std::make_unique<AndroidActivity>();
}

const std::vector<std::string>& AndroidBridge::startedActions() {
    return started_;
}

void AndroidBridge::SetHasActivity(bool has) {
    hasActivity_ = has;
}

void AndroidBridge::SetStartFailure(std::string reason) {
    startFailure_ = std::move(reason);
}

void AndroidBridge::Reset() {
    hasActivity_ = true;
    startFailure_.clear();
    started_.clear();
}

}  // namespace platform
