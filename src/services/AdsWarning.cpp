/*
 * Follows the loop's warning signal while enabled: true slides the label in and starts a
 * countdown, false slides it out.
 */
#include "services/AdsWarning.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/packages/Tweening.h"
#include "services/AdsManager.h"

namespace services {

void AdsWarning::Awake() {
    _rect = gameObject().GetComponent<engine::RectTransform>();
}

void AdsWarning::OnEnable() {
    token_ = AdsManager::OnPrepareShowLoopIntersAds.Subscribe([this](bool show) {
        if (show)
            Show();
        else
            Hide();
    });
}

void AdsWarning::OnDisable() {
    // The signal is static and outlives this component, whose handler must not stay behind.
    if (token_) AdsManager::OnPrepareShowLoopIntersAds.Unsubscribe(token_);
    token_ = 0;
}

void AdsWarning::Show() {
    MoveTo(_posShow);
    // Two countdowns would write to the same label.
    if (IsRunning(countdown_)) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown(), "Countdown");
}

void AdsWarning::Hide() {
    MoveTo(_posHide);
}

engine::Routine AdsWarning::Countdown() {
    // Shows 3, 2, 1, 0 for a second each, then slides out even without a false signal.
    for (int i = kCountFrom; i >= 0; --i) {
        if (_tmpContent) _tmpContent->text = "Ads start after : " + std::to_string(i) + "s";
        co_await engine::WaitSeconds{kTickSeconds};
    }
    MoveTo(_posHide);
}

void AdsWarning::MoveTo(engine::Vec2 position) {
    if (_rect) platform::DOAnchorPos(*_rect, position, _time);
}

}  // namespace services
