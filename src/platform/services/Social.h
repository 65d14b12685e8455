#pragma once
// The social service. The local implementation has no account and sends nothing: it
// initializes at once (or fails when told to, for tests), logs the app-activation event
// and tells the hide callback when the app goes to the background and comes back.
// Callbacks are queued and handed over on the main thread by DeliverCallbacks().
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Social {
  public:
    using InitCallback = std::function<void()>;
    /// Receives whether the game is shown (false: hidden behind the service's own screen).
    using HideCallback = std::function<void(bool isGameShown)>;

    /// Becomes Instance().
    Social();
    ~Social();
    Social(const Social&) = delete;
    Social& operator=(const Social&) = delete;
    [[nodiscard]] static Social* Instance() { return instance_; }

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    /// Starts initializing; `onInit` runs on a later DeliverCallbacks.
    void Init(InitCallback onInit, HideCallback onHideUnity);
    void ActivateApp();
    /// The app was hidden or shown again; the hide callback hears of it.
    void SetGameShown(bool shown);
    void DeliverCallbacks();

    /// Test switch: the next Init fails.
    void SetFailInit(bool fail) { failInit_ = fail; }
    [[nodiscard]] int activations() const { return activations_; }

  private:
    bool initialized_ = false;
    bool failInit_ = false;
    int activations_ = 0;
    HideCallback onHide_;
    std::vector<std::function<void()>> queue_;
    static inline Social* instance_ = nullptr;
};

}  // namespace platform
