/*
 * Shows the settings panel over the run and remembers in froze_ whether it was the one that
 * stopped the game. Show takes the freeze only if no popup holds it; Closed gives it back only if
 * froze_ is set and no other listed panel is active.
 */
#include "ui/SettingsPopup.h"

#include <limits>

#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/World.h"
#include "ui/PopupManager.h"
#include "ui/SettingController.h"

namespace ui {

void SettingsPopup::Awake() {
    world().operations().Register("SettingsPopup.Show", this, [this] { Show(); });
}

void SettingsPopup::Show() {
    if (!panelRoot || panelRoot->activeInHierarchy()) return;
    core::PopupState* popups = core::PopupState::Instance;
    froze_ = popups != nullptr && !popups->isPopupShow;
    if (froze_) {
        popups->isPopupShow = true;
        popups->time = std::numeric_limits<float>::infinity();
        world().SetTimeScale(0.f);
    }
    panelRoot->SetActive(true);
    // OpenSetting toggles, so this opens the panel only if the animator's flag is false at this
    // point.
    if (settings) settings->OpenSetting();
}

bool SettingsPopup::OtherPopupShowing() const {
    const auto* manager = dynamic_cast<const PopupManager*>(core::PopupState::Instance.get());
    if (!manager) return false;
    for (const engine::GameObject* panel : manager->popupList)
        if (panel && panel != panelRoot && panel->activeInHierarchy()) return true;
    return false;
}

void SettingsPopup::Closed() {
    if (panelRoot) panelRoot->SetActive(false);
    if (!froze_) return;
    // Cleared before the check below: if another popup has taken over, the freeze is no longer
    // this one's to lift.
    froze_ = false;
    // A popup that came up meanwhile holds the freeze now.
    if (OtherPopupShowing()) return;
    if (core::PopupState* popups = core::PopupState::Instance) {
        popups->isPopupShow = false;
        popups->PopupResetTime();
    }
    world().SetTimeScale(1.f);
}

}  // namespace ui
