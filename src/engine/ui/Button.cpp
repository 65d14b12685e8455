#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/World.h"

namespace engine {

void Button::Click() {
    if (!interactable) return;
    if (!operation.empty()) world().operations().Invoke(operation);
    // A click may rebuild the list (a popup re-binding its buttons): run a copy.
    const auto actions = onClick;
    for (const auto& action : actions)
        if (action) action();
}

void Button::OnPointerDown(const PointerData&) {
    if (!interactable || pressed_) return;
    pressed_ = true;
    restScale_ = transform().localScale;
    transform().localScale = restScale_ * kPressedScale;
}

void Button::OnPointerUp(const PointerData&) {
    clickArmed_ = pressed_;
    Release();
}

// Only a press that lasted until the release clicks: one cut short by hiding the
// button (or taken while not interactable) does not.
void Button::OnPointerClick(const PointerData&) {
    if (!clickArmed_) return;
    clickArmed_ = false;
    Click();
}

void Button::OnDisable() {
    Release();
}

void Button::Release() {
    if (!pressed_) return;
    pressed_ = false;
    transform().localScale = restScale_;
}

}  // namespace engine
