#pragma once
// The remote configuration stand-in: fetches a JSON object of key -> value from an
// address (see ConfigFetcher) away from the frame (see PendingFetch), so the frame never
// waits for the network. Unreachable, timed out, too long, non-200 or malformed answers (and answers
// nested deeper than engine::JsonParser allows) are failures: the reason is logged and
// nothing changes. A 429 answer is a throttle (Retry-After seconds, else 60). Every fetch
// asks the server, whatever the cache expiry.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/PendingFetch.h"
#include "platform/services/RemoteConfigService.h"

namespace platform {

class LocalRemoteConfigService final : public RemoteConfigService {
  public:
    struct Settings {
        std::string url;  // empty: every fetch fails
        std::chrono::milliseconds timeout{5000};
    };
    /// `clock`: the game's calendar, for the fetch and throttle times.
    LocalRemoteConfigService(Settings settings, std::function<engine::DateTime()> clock);
    /// Never waits: fetches still in flight are told to stop and left to end on their own;
    /// their completions are dropped.
    ~LocalRemoteConfigService() override;

    void SetDefaults(ConfigDefaults defaults) override { defaults_ = std::move(defaults); }
    void FetchAsync(std::int64_t cacheExpirySeconds,
                    std::function<void(FetchTaskState)> done) override;
    [[nodiscard]] FetchInfo Info() const override { return info_; }
    void Activate() override { active_ = fetched_; }
    [[nodiscard]] bool GetBool(std::string_view key) const override;
    [[nodiscard]] double GetDouble(std::string_view key) const override;
    [[nodiscard]] std::string GetString(std::string_view key) const override;
    void DeliverPending() override;
    /// Takes an answer as a finished fetch would (what DeliverPending does with a worker's
    /// result); for tests and fuzzing of the answer.
    [[nodiscard]] FetchTaskState Complete(const FetchResponse& response);

  private:
    struct Outcome {
        std::uint64_t fetch;
        FetchResponse response;
    };
    // What the fetches hand to the main thread. Shared, because a native worker may outlive
    // the service (it is never waited for); this is the one place in the game where a lock is
    // right: the only state that two threads touch.
    struct Inbox {
        std::mutex mutex;
        std::vector<Outcome> arrived;
    };
    void Fail(FetchFailureReason reason, const std::string& why);
    // The active value of `key` when it exists; warns when it has another type than asked.
    [[nodiscard]] const nlohmann::json* Active(std::string_view key,
                                               bool (*rightType)(const nlohmann::json&)) const;
    [[nodiscard]] const ConfigValue* Default(std::string_view key) const;

    Settings settings_;
    std::function<engine::DateTime()> clock_;
    ConfigDefaults defaults_;
    nlohmann::json fetched_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    FetchInfo info_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::vector<std::unique_ptr<PendingFetch>> workers_;
    // The completion of each fetch in flight, by fetch number; main thread only.
    std::map<std::uint64_t, std::function<void(FetchTaskState)>> waiting_;
    std::uint64_t nextFetch_ = 1;
};

}  // namespace platform
