#pragma once
// The desktop stand-in for the bridge to Android: the current activity and intents. An
// activity started here is written to the log ("Android: start activity ACTION"), shown
// in a toast and remembered, since there is no system screen to open.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// Thrown by the bridge when Android refuses a request.
class AndroidError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class AndroidIntent {
  public:
    explicit AndroidIntent(std::string action) : action_(std::move(action)) {}
    [[nodiscard]] const std::string& action() const { return action_; }

  private:
    std::string action_;
};

class AndroidActivity {
  public:
    /// Throws AndroidError when the activity cannot be started (see SetStartFailure).
    void StartActivity(const AndroidIntent& intent);
};

class AndroidBridge {
  public:
    /// The activity in front; null when there is none (see SetHasActivity).
    [[nodiscard]] static std::unique_ptr<AndroidActivity> CurrentActivity();
    /// Every action started so far, oldest first.
    [[nodiscard]] static const std::vector<std::string>& startedActions();

    // Test switches.
    static void SetHasActivity(bool has);
    /// Non-empty: every StartActivity throws with this reason.
    static void SetStartFailure(std::string reason);
    static void Reset();

  private:
    friend class AndroidActivity;
    static inline bool hasActivity_ = true;
    static inline std::string startFailure_;
    static inline std::vector<std::string> started_;
};

}  // namespace platform
