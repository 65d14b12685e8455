/*
 * Lights the glow on PopupState's signal and leaves a timed routine to put it out, listening only
 * between OnEnable and OnDisable.
 */
#include "core/ExpSliderFX.h"

#include "core/PopupState.h"
#include "engine/GameObject.h"

namespace core {

namespace {
constexpr float kGlowSeconds = 15.f;
}  // namespace

void ExpSliderFX::OnEnable() {
    doubleFX->SetActive(false);
    doubleBuffActive_ = engine::Subscription(PopupState::DoubleBuffActive, [this] { StartFX(); });
}

void ExpSliderFX::OnDisable() {
    // The callback captures this component, so the subscription is dropped as soon as it is
    // disabled.
    doubleBuffActive_.Reset();
}

void ExpSliderFX::StartFX() {
    doubleFX->SetActive(true);
    StartCoroutine(HideLater(), "HideDoubleFX");
}

engine::Routine ExpSliderFX::HideLater() {
    co_await engine::WaitSeconds{kGlowSeconds};
    doubleFX->SetActive(false);
}

}  // namespace core
