#pragma once
// The analytics service the game reports to: events with ordered parameters, user
// properties and the dependency check that says when the service is usable. Main thread
// only; completions are queued and handed out by DeliverPending(), called once per frame.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A write the service could not make; the caller logs it and carries on.
class AnalyticsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class DependencyStatus { Available, UnavailableOther };
[[nodiscard]] std::string_view DependencyStatusName(DependencyStatus status);

class AnalyticsService {
  public:
    /// Parameters in the order they are sent: name, text value.
    using Params = std::vector<std::pair<std::string, std::string>>;
    /// A parameter's value of its own type: a text or a number (the ad revenue).
    using Value = std::variant<std::string, double>;
    using TypedParams = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsService() = default;
    /// The app's service (the newest one made), null before the app has made one.
    [[nodiscard]] static AnalyticsService* Instance() { return instance_; }

    /// Each may throw AnalyticsError when the event or property cannot be kept.
    virtual void LogEvent(std::string_view name, const Params& params = {}) = 0;
    /// An event with one number parameter.
    virtual void LogEvent(std::string_view name, std::string_view param, double value) = 0;
    /// An event whose parameters keep their types: numbers travel as numbers.
    virtual void LogTypedEvent(std::string_view name, const TypedParams& params) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    /// Starts a dependency check; `done` runs from a later DeliverPending().
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Runs the completions that have arrived since the last call.
    virtual void DeliverPending() = 0;
    /// Makes the service's default app instance (once the dependencies are resolved).
    virtual void CreateDefaultApp() = 0;

  protected:
    AnalyticsService() { instance_ = this; }
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;
    void Retire() {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    static inline AnalyticsService* instance_ = nullptr;
};

}  // namespace platform
