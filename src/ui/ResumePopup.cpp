#include "ui/ResumePopup.h"

#include <array>
#include <string_view>

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "platform/audio/AudioManager.h"
#include "ui/Feedback.h"

namespace ui {

namespace {
constexpr std::array<std::string_view, 4> kSteps{"3", "2", "1", "GO"};
}  // namespace

void ResumePopup::OnEnable() {
    popupManager = core::PopupState::Instance;
    StartCoroutine(Countdown(), "Countdown");
}

engine::Routine ResumePopup::Countdown() {
    for (const std::string_view step : kSteps) {
        if (txtTime != nullptr) txtTime->text = std::string(step);
        feedback::Play(platform::Sound::Tick2);
        co_await engine::WaitRealSeconds{kStepSeconds};
    }
    gameObject().SetActive(false);
    // Undoes the silence the pause put on a wave siren.
    if (feedback::IsPlaying(platform::Sound::Warning_Sfx))
        feedback::SetSoundVolume(platform::AudioManager::kMaxVolume);
}

void ResumePopup::OnDisable() {
    // The controller may already be gone when the scene unloads.
    if (popupManager != nullptr && popupManager == core::PopupState::Instance) {
        popupManager->isPopupShow = false;
        popupManager->PopupResetTime();
    }
    world().SetTimeScale(1.f);
}

}  // namespace ui
