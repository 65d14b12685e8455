#pragma once
// The install-attribution service. The local implementation sends nothing: it keeps a
// device id made on the first start (DIR/attribution.json), writes its own log
// (DIR/attribution.log: every in-app event and every conversion callback, one line each)
// and reports this install as organic. Callbacks are queued and handed to the receiver on
// the main thread by DeliverCallbacks(), which a component calls every frame.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/JsonFile.h"

namespace platform {

/// The receiver of the four conversion callbacks; data is a JSON object as text.
class AttributionConversionListener {
  public:
    virtual ~AttributionConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class Attribution {
  public:
    static constexpr std::string_view kStateFile = "attribution.json";
    static constexpr std::string_view kLogFile = "attribution.log";

    /// Reads (or makes and keeps) the device id in `directory`. Becomes Instance().
    explicit Attribution(const std::filesystem::path& directory);
    ~Attribution();
    Attribution(const Attribution&) = delete;
    Attribution& operator=(const Attribution&) = delete;

    /// The live service, null before one is made.
    [[nodiscard]] static Attribution* Instance() { return instance_; }

    /// Stable for this install (kept across starts).
    [[nodiscard]] const std::string& DeviceId() const { return deviceId_; }
    /// The developer key is kept and never logged; `listener` must outlive the service
    /// or be detached with Detach().
    void InitSDK(std::string devKey, std::string appId, AttributionConversionListener* listener);
    /// Queues the conversion data of this install for the receiver. Needs InitSDK first.
    void StartSDK();
    [[nodiscard]] bool started() const { return started_; }
    /// An in-app event by name with optional values; logged and counted.
    void SendEvent(std::string_view eventName,
                   const std::map<std::string, std::string>& values = {});
    /// Writes one line to the service's log (and the game's log at info level).
    void Log(std::string_view line);
    /// Hands every queued callback to the receiver.
    void DeliverCallbacks();
    void Detach(const AttributionConversionListener* listener);

    /// Every line written to the service's log since the start, oldest first.
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] const std::filesystem::path& logPath() const { return logPath_; }

  private:
    void LoadOrMakeDeviceId();
    // What is wrong with the kept state, empty when it is usable (see JsonFile::Check).
    [[nodiscard]] static std::string CheckState(const nlohmann::json& state);
    [[nodiscard]] static std::string MakeDeviceId();

    JsonFile state_;
    std::filesystem::path logPath_;
    std::string deviceId_;
    bool firstLaunch_ = false;
    std::string installTime_;
    std::string devKey_;
    std::string appId_;
    AttributionConversionListener* listener_ = nullptr;
    bool inited_ = false;
    bool started_ = false;
    std::vector<std::function<void(AttributionConversionListener&)>> queue_;
    std::vector<std::string> lines_;
    static inline Attribution* instance_ = nullptr;
};

}  // namespace platform
