/*
 * Turns a preset into a strength and a length and sends them to the outputs at hand. The
 * constructor reads the stored switch and may open an SDL device. Play then uses that device or,
 * failing it, the host's vibration, and afterwards calls the pad callback and the listener if they
 * are set. The switch is tested once at the top of Play, so turning it off silences the callbacks
 * too.
 */
#include "platform/device/Haptics.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/Log.h"
#include "platform/files/Preferences.h"
#include "platform/host/Host.h"

namespace platform {

namespace {

Haptics* g_instance = nullptr;

struct Rumble {
    float strength;  // 0..1
    Uint32 durationMs;
};

// Short and light: a tap should feel like a tick, not a buzz.
constexpr Rumble kLightImpact{0.35f, 20};
constexpr Rumble kMediumImpact{0.65f, 45};

Rumble RumbleOf(HapticPreset preset) {
    return preset == HapticPreset::MediumImpact ? kMediumImpact : kLightImpact;
}

}  // namespace

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
    }
    return "LightImpact";
}

Haptics::Haptics(Preferences& prefs, bool probeDevice)
    : prefs_(&prefs), enabled_(prefs.GetInt(kEnabledKey, 1) != 0), hostVibration_(probeDevice) {
    if (probeDevice) OpenDevice();
    g_instance = this;
}

void Haptics::DeviceCloser::operator()(_SDL_Haptic* device) const {
    SDL_HapticClose(device);
}

Haptics::~Haptics() {
    // A newer instance may have taken the pointer over, so it is cleared only when it is still
    // ours.
    if (g_instance == this) g_instance = nullptr;
    // Closed by hand because members are destroyed after this body, which would be after the
    // haptic subsystem has quit.
    device_.reset();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

Haptics* Haptics::Instance() {
    return g_instance;
}

void Haptics::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        engine::log::Info(std::string("Haptics: no haptic system (") + SDL_GetError() + ")");
        return;
    }
    subsystemStarted_ = true;
    if (SDL_NumHaptics() < 1) return;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (haptic == nullptr) {
        engine::log::Info(std::string("Haptics: cannot open the device (") + SDL_GetError() + ")");
        return;
    }
    // The handle is still a raw pointer here, so this path must close it itself. device_ is set
    // only once rumble is initialised, so a non-null device_ is ready for Play.
    if (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0) {
        engine::log::Info("Haptics: the device cannot rumble");
        SDL_HapticClose(haptic);
        return;
    }
    device_.reset(haptic);
    engine::log::Info(std::string("Haptics: rumbling on ") +
                      (SDL_HapticName(0) ? SDL_HapticName(0) : "a haptic device"));
}

void Haptics::Play(HapticPreset preset) {
    if (!enabled_) return;
    const Rumble rumble = RumbleOf(preset);
    // hostVibration_ holds probeDevice, so an instance made without probing skips both branches
    // and goes straight to the callbacks.
    if (device_ != nullptr) {
        SDL_HapticRumblePlay(device_.get(), rumble.strength, rumble.durationMs);
    } else if (hostVibration_) {
        host::Vibrate(static_cast<int>(rumble.durationMs));
    }
    if (padRumble_) padRumble_(rumble.strength, static_cast<int>(rumble.durationMs));
    if (listener_) listener_(preset);
}

void Haptics::SetPadRumble(std::function<void(float, int)> rumble) {
    padRumble_ = std::move(rumble);
}

void Haptics::SetEnabled(bool enabled) {
    enabled_ = enabled;
    const int stored = enabled ? 1 : 0;
    // With the key absent, GetInt would return the fallback, which equals the new value. Without
    // the HasKey test a first choice would never be stored.
    if (prefs_->HasKey(kEnabledKey) && prefs_->GetInt(kEnabledKey, stored) == stored) return;
    prefs_->SetInt(kEnabledKey, stored);
    prefs_->Save();
}

void Haptics::SetListener(std::function<void(HapticPreset)> listener) {
    listener_ = std::move(listener);
}

}  // namespace platform
