/*
 * Turns the settings panel's button operations into changes on the audio manager, the haptics
 * package and the panel's animator. Awake registers the operations, Start draws the icons from the
 * current switches, and each toggle then flips its switch and redraws its own icon. OpenSetting
 * flips the animator's bool and leaves the movement to whoever watches it. The home button clears
 * the pause flag and loads the menu through a short coroutine.
 */
#include "ui/SettingController.h"

#include "core/PopupState.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "ui/Feedback.h"

namespace ui {

namespace {

// `off` picks the icon, so callers pass a muted state as it is but negate the haptics' enabled
// state.
void Show(engine::Image* image, const std::array<std::string, 2>& icons, bool off) {
    if (image) image->picture = icons[off ? SettingController::kOff : SettingController::kOn];
}

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void SettingController::Awake() {
    engine::Operations& ops = world().operations();
    ops.Register("SettingController.ToggleSound", this, [this] { ToggleSound(); });
    ops.Register("SettingController.ToggleMusic", this, [this] { ToggleMusic(); });
    ops.Register("SettingController.ToggleHaptic", this, [this] { ToggleHaptic(); });
    ops.Register("SettingController.OpenSetting", this, [this] { OpenSetting(); });
    ops.Register("SettingController.HomeButton", this, [this] { HomeButton(); });
}

void SettingController::Start() {
    if (const auto* audio = platform::AudioManager::Instance()) {
        Show(soundButton, SoundIcon, audio->IsSoundMuted());
        Show(musicButton, MusicIcon, audio->IsMusicMuted());
    }
    if (const auto* haptics = platform::Haptics::Instance())
        Show(hapticButton, HapticIcon, !haptics->IsEnabled());
}

void SettingController::OnDisable() {
    // OpenSetting flips this bool, so a value left true here would make the next press close the
    // panel instead of opening it.
    if (animator) animator->SetBool(kOpenParameter, false);
}

void SettingController::ToggleSound() {
    feedback::LightHaptic();
    auto* audio = platform::AudioManager::Instance();
    if (!audio) return;
    // The new state is held in a local so that the switch, the icon and the log line agree.
    const bool muted = !audio->IsSoundMuted();
    audio->MuteSound(muted);
    Show(soundButton, SoundIcon, muted);
    engine::log::Info(std::string("Settings: sound muted ") + TrueFalse(muted));
}

void SettingController::ToggleMusic() {
    feedback::LightHaptic();
    if (auto* audio = platform::AudioManager::Instance()) {
        const bool muted = !audio->IsMusicMuted();
        audio->MuteMusic(muted);
        Show(musicButton, MusicIcon, muted);
    }
    feedback::Play(platform::Sound::Button_sound);
}

void SettingController::ToggleHaptic() {
    if (auto* haptics = platform::Haptics::Instance()) {
        haptics->SetEnabled(!haptics->IsEnabled());
        // Read back after the change, so the icon follows what the haptics package now holds.
        Show(hapticButton, HapticIcon, !haptics->IsEnabled());
    }
    feedback::Play(platform::Sound::Button_sound);
}

void SettingController::OpenSetting() {
    // With no animator the panel counts as closed, and the press gives only its haptic and its
    // sound.
    const bool open = animator && animator->GetBool(kOpenParameter);
    feedback::LightHaptic();
    if (animator) animator->SetBool(kOpenParameter, !open);
    feedback::Play(platform::Sound::Button_sound);
}

void SettingController::HomeButton() {
    feedback::Play(platform::Sound::Button_sound);
    feedback::Stop(platform::Sound::Warning_Sfx);
    if (core::PopupState::Instance) core::PopupState::Instance->isPause = false;
    StartCoroutine(LoadMenu(), "LoadMenu");
}

engine::Routine SettingController::LoadMenu() {
    // Real time: the button is reached from frozen screens, where a game-time wait never
    // ends. The menu starts unfrozen.
    co_await engine::WaitRealSeconds{kHomeDelaySeconds};
    world().SetTimeScale(1.f);
    world().scenes().LoadScene(kMenuScene);
}

}  // namespace ui
