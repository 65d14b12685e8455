#pragma once
// The remote configuration service: defaults, a fetch of the server's values, activation
// and typed reads. Main thread only; a fetch completes from a later DeliverPending(),
// called once per frame.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/DateTime.h"

namespace platform {

using ConfigValue = std::variant<bool, std::int32_t, std::string>;
using ConfigDefaults = std::map<std::string, ConfigValue, std::less<>>;

/// How the fetch task ended.
enum class FetchTaskState { Canceled, Faulted, Completed };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::None;
    engine::DateTime throttledEndTime;  // meaningful when throttled
    engine::DateTime fetchTime;         // the last successful fetch
    bool everFetched = false;           // false: fetchTime means nothing yet
};

[[nodiscard]] std::string_view FetchStatusName(LastFetchStatus status);
[[nodiscard]] std::string_view FailureReasonName(FetchFailureReason reason);

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;
    /// The app's service (the newest one made), null before the app has made one.
    [[nodiscard]] static RemoteConfigService* Instance() { return instance_; }

    /// What a read returns for a key the server does not define.
    virtual void SetDefaults(ConfigDefaults defaults) = 0;
    /// Asks the server; with a cache expiry of 0 every fetch asks. `done` runs from a
    /// later DeliverPending().
    virtual void FetchAsync(std::int64_t cacheExpirySeconds,
                            std::function<void(FetchTaskState)> done) = 0;
    [[nodiscard]] virtual FetchInfo Info() const = 0;
    /// The fetched values become the ones read.
    virtual void Activate() = 0;
    /// A value of another type than asked reads as the default.
    [[nodiscard]] virtual bool GetBool(std::string_view key) const = 0;
    [[nodiscard]] virtual double GetDouble(std::string_view key) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key) const = 0;
    virtual void DeliverPending() = 0;

  protected:
    RemoteConfigService() { instance_ = this; }
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;
    void Retire() {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    static inline RemoteConfigService* instance_ = nullptr;
};

}  // namespace platform
