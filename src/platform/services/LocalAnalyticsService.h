#pragma once
// The analytics stand-in: events and user properties go to DIR/analytics.sqlite (see
// AnalyticsStore), to the log ("Analytics: level_up level=6") and to the QA journal
// "analytics". Nothing leaves the device.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/DateTime.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AnalyticsStore.h"

namespace platform {

class LocalAnalyticsService final : public AnalyticsService {
  public:
    struct Settings {
        /// The dependency check that reports "available": 1 = the first; 0 = never.
        int readyOnCheck = 1;
    };
    /// `clock`: the game's calendar, stamped on every row.
    LocalAnalyticsService(const std::filesystem::path& directory, Settings settings,
                          std::function<engine::DateTime()> clock);
    ~LocalAnalyticsService() override;

    void LogEvent(std::string_view name, const Params& params = {}) override;
    void LogEvent(std::string_view name, std::string_view param, double value) override;
    void LogTypedEvent(std::string_view name, const TypedParams& params) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void DeliverPending() override;
    void CreateDefaultApp() override { appCreated_ = true; }

    [[nodiscard]] const AnalyticsStore& store() const { return store_; }
    [[nodiscard]] int checksStarted() const { return checks_; }
    [[nodiscard]] bool appCreated() const { return appCreated_; }

  private:
    void Write(std::string_view name, const nlohmann::json& params);
    void WarnDroppedOnce();

    AnalyticsStore store_;
    Settings settings_;
    std::function<engine::DateTime()> clock_;
    struct Pending {
        std::function<void(DependencyStatus)> done;
        DependencyStatus status;
    };
    std::vector<Pending> pending_;
    int checks_ = 0;
    bool appCreated_ = false;
    bool warnedDropped_ = false;
};

}  // namespace platform
