/*
 * Plays the attribution service on the device: calls become log lines, and the only conversion
 * answer is made up here from the kept install data. The constructor settles the device id and
 * install time, so both exist before InitSDK. StartSDK does nothing but log until InitSDK has run,
 * then queues the answer, which the listener receives at the next DeliverCallbacks.
 */
#include "platform/services/Attribution.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "engine/Log.h"

namespace platform {

namespace {
constexpr int kIdHexDigits = 32;
constexpr int kNibbleBits = 4;
// Groups of the id as 8-4-4-4-12 hex digits, like the ids the service uses.
constexpr int kDashAfter[] = {8, 12, 16, 20};
}  // namespace

Attribution::Attribution(const std::filesystem::path& directory)
    : state_(directory / kStateFile, "Attribution"), logPath_(directory / kLogFile) {
    LoadOrMakeDeviceId();
    instance_ = this;
}

// Clears the pointer only if it is still this object, so destroying an older service leaves a
// newer one reachable.
Attribution::~Attribution() {
    if (instance_ == this) instance_ = nullptr;
}

std::string Attribution::MakeDeviceId() {
    std::random_device device;
    std::mt19937_64 bits(
        static_cast<std::uint64_t>(device()) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    std::uint64_t pool = 0;
    for (int i = 0; i < kIdHexDigits; ++i) {
        // Positions count hex digits without the dashes: a dash goes in before digits 8, 12, 16
        // and 20.
        for (int dash : kDashAfter)
            if (i == dash) id += '-';
        // One 64-bit draw holds 64 / 4 = 16 digits, so the pool is refilled at digits 0 and 16,
        // just as the previous draw is used up.
        if (i % (64 / kNibbleBits) == 0) pool = bits();
        id += kHex[pool & 0xfu];
        pool >>= kNibbleBits;
    }
    return id;
}

// Missing keys pass and only wrong values are refused; without a "deviceId" LoadOrMakeDeviceId()
// makes a new identity.
std::string Attribution::CheckState(const nlohmann::json& state) {
    const auto id = state.find("deviceId");
    if (id != state.end() && (!id->is_string() || id->get<std::string>().empty()))
        return "'deviceId' is not a non-empty text";
    const auto time = state.find("installTime");
    if (time != state.end() && !time->is_string()) return "'installTime' is not a text";
    return {};
}

void Attribution::LoadOrMakeDeviceId() {
    const nlohmann::json state = state_.Read(CheckState);
    // firstLaunch_ stays false on this path, which is how StartSDK() reports a later start.
    if (const auto id = state.find("deviceId"); id != state.end()) {
        deviceId_ = id->get<std::string>();
        installTime_ = state.value("installTime", std::string{});
        return;
    }
    deviceId_ = MakeDeviceId();
    installTime_ = engine::DateTime::LocalNow().ToIso();
    firstLaunch_ = true;
    if (!state_.Write({{"deviceId", deviceId_}, {"installTime", installTime_}}))
        engine::log::Warning(
            "Attribution: the device id is not kept; the next start makes another");
}

void Attribution::InitSDK(std::string devKey, std::string appId,
                          AttributionConversionListener* listener) {
    devKey_ = std::move(devKey);
    appId_ = std::move(appId);
    listener_ = listener;
    inited_ = true;
    if (devKey_.empty()) Log("initSDK: no developer key, events stay on this device");
    Log("initSDK appId=" + appId_ + " deviceId=" + deviceId_);
}

void Attribution::StartSDK() {
    if (!inited_) {
        Log("startSDK refused: initSDK was not called");
        return;
    }
    started_ = true;
    Log("startSDK");
    const std::string data = nlohmann::json{
        {"af_status", "Organic"},
        {"af_message", "organic install"},
        {"install_time", installTime_},
        {"is_first_launch",
         firstLaunch_}}.dump();
    // The lambda owns a copy of the finished text, so the answer stays as it was when StartSDK()
    // ran.
    queue_.emplace_back(
        [data](AttributionConversionListener& l) { l.onConversionDataSuccess(data); });
}

void Attribution::SendEvent(std::string_view eventName,
                            const std::map<std::string, std::string>& values) {
    std::string line = "event " + std::string(eventName);
    if (!values.empty()) line += " " + nlohmann::json(values).dump();
    if (!started_) line += " (before startSDK)";
    Log(line);
}

void Attribution::Log(std::string_view line) {
    lines_.emplace_back(line);
    engine::log::Info("Attribution: " + std::string(line));
    // Opened for appending and closed again at each line, so a line is handed to the system before
    // the call returns.
    std::ofstream out(logPath_, std::ios::app);
    if (!out) return;  // the game's own log has the line; a full disk must not stop play
    out << engine::DateTime::LocalNow().ToIso() << ' ' << line << '\n';
}

void Attribution::DeliverCallbacks() {
    if (queue_.empty()) return;
    // The queue is emptied before any callback runs, so a callback that queues another one adds it
    // for the next call and does not disturb this loop.
    auto pending = std::move(queue_);
    queue_.clear();
    // Without a listener the pending callbacks are dropped, not kept for a later one.
    if (!listener_) return;
    for (auto& deliver : pending) deliver(*listener_);
}

// A receiver that was already replaced by a later InitSDK() cannot detach its successor.
void Attribution::Detach(const AttributionConversionListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
}

}  // namespace platform
