#pragma once
// The settings panel: sound, music and haptics toggles whose icons show the current state,
// the open/close switch (the animator's bool "Open", which SettingPanelSlide animates) and
// the home button. The switches themselves live in the audio manager and the haptics
// package, which keep them across app starts.
//
// Operations registered in Awake for the panel's buttons: "SettingController.ToggleSound",
// ".ToggleMusic", ".ToggleHaptic", ".OpenSetting", ".HomeButton".
#include <array>
#include <string>

#include "engine/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace ui {

class SettingController final : public engine::Component {
  public:
    /// Build index of the menu scene.
    static constexpr int kMenuScene = 1;
    /// The home button's pause before the menu loads, seconds of real time.
    static constexpr float kHomeDelaySeconds = 0.1f;
    static constexpr const char* kOpenParameter = "Open";
    static constexpr std::size_t kOn = 0, kOff = 1;

    // Scene settings.
    engine::Animator* animator = nullptr;
    engine::Image* soundButton = nullptr;
    engine::Image* musicButton = nullptr;
    engine::Image* hapticButton = nullptr;
    /// Pictures: entry kOn, entry kOff.
    std::array<std::string, 2> SoundIcon;
    std::array<std::string, 2> MusicIcon;
    std::array<std::string, 2> HapticIcon;

    void Awake() override;
    /// Each icon shows its switch's current state.
    void Start() override;
    /// Closes the panel ("Open" false).
    void OnDisable() override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleHaptic();
    /// Flips "Open".
    void OpenSetting();
    /// Leaves for the menu; works while the game is frozen (time scale 0).
    void HomeButton();

  private:
    engine::Routine LoadMenu();
};

}  // namespace ui
