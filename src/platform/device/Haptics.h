#pragma once
// Short vibrations for touches and hits. Rumbles the first haptic device SDL finds, else
// the host's vibration where it has one (a phone's browser); without either nothing is felt, but the listener still hears of every preset played, so the game's
// feedback can be checked anywhere. One instance, reachable through Instance().
//
// Kept across starts in the preference store (saved at once when changed):
//   "haptics.enabled"  int 0 or 1 (default 1)
#include <functional>
#include <memory>
#include <string_view>

struct _SDL_Haptic;

namespace platform {

class Preferences;

enum class HapticPreset { LightImpact, MediumImpact };

[[nodiscard]] std::string_view HapticPresetName(HapticPreset preset);

class Haptics {
  public:
    static constexpr std::string_view kEnabledKey = "haptics.enabled";

    /// `prefs` must outlive this. With `probeDevice` false SDL is left alone (silent runs).
    /// Becomes Instance().
    explicit Haptics(Preferences& prefs, bool probeDevice = true);
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    /// The live instance, or nullptr before one is made and after it is gone.
    [[nodiscard]] static Haptics* Instance();

    /// Plays the preset when enabled (and tells the listener); does nothing when disabled.
    void Play(HapticPreset preset);
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    /// True when a rumble device is open.
    [[nodiscard]] bool HasDevice() const { return device_ != nullptr; }

    /// Told of every preset played, device or not.
    void SetListener(std::function<void(HapticPreset)> listener);
    /// Where a gamepad's rumble goes (strength 0..1, milliseconds); played with every
    /// preset while enabled, beside the haptic device.
    void SetPadRumble(std::function<void(float, int)> rumble);

  private:
    struct DeviceCloser {
        void operator()(_SDL_Haptic* device) const;
    };
    void OpenDevice();

    Preferences* prefs_;
    bool enabled_ = true;
    bool subsystemStarted_ = false;
    bool hostVibration_ = false;  // the host's vibration when no SDL device rumbles
    std::unique_ptr<_SDL_Haptic, DeviceCloser> device_;
    std::function<void(HapticPreset)> listener_;
    std::function<void(float, int)> padRumble_;
};

}  // namespace platform
