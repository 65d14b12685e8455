/*
 * Counts meals into a chain and drives its display. While enabled, the OnCombo signal runs
 * ChainCombo, which refills the time window and, from showFromMeal on, fades the display in and
 * pops flame and label. FixedUpdate drains window and ring and ends the chain. Running fades and
 * pops are kept as members so that a new one can kill its predecessor.
 */
#include "player/Combo.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/packages/Tweening.h"
#include "player/PlayerManager.h"

namespace player {

namespace {
constexpr float kHidden = 0.f;
constexpr float kShown = 1.f;
constexpr float kRestScale = 1.f;
constexpr float kAtOnce = 0.f;
// The smallest positive float, so `time < kChainOver` holds at exactly zero as well as below it.
constexpr float kChainOver = std::numeric_limits<float>::denorm_min();
}  // namespace

void Combo::OnEnable() {
    FadeAll(kHidden, kAtOnce);
    onCombo_ = engine::Subscription(PlayerManager::OnCombo, [this] { ChainCombo(); });
}

void Combo::OnDisable() {
    onCombo_.Reset();
}

void Combo::ChainCombo() {
    combo += 1.f;
    time = windowSeconds;
    // With showFromMeal 3, meals one and two only count and refill the window; the third shows X3.
    if (combo < showFromMeal) return;
    FadeAll(kShown, kFadeSeconds);
    comboTxt->text = std::string("X").append(std::to_string(static_cast<int>(combo)));
    comboTimeRing->fillAmount = defaultFillAmount;
    Pop(*FlameRect, kFlamePunch, flamePop_);
    Pop(*comboRect, kTextPunch, textPop_);
}

void Combo::FixedUpdate() {
    const float step = world().deltaTime();
    time -= step;
    // Drains in step with `time`: a full ring of 1 and a 2 s window lose 0.01 per 0.02 s step.
    comboTimeRing->fillAmount =
        std::max(0.f, comboTimeRing->fillAmount - defaultFillAmount / windowSeconds * step);
    // The chain ends once; fading an already hidden display again every step would only
    // restart the fade.
    if (time < kChainOver && combo > 0.f) {
        FadeAll(kHidden, kFadeSeconds);
        combo = 0.f;
    }
}

void Combo::FadeAll(float alpha, float seconds) {
    for (engine::Tween& fade : fades_) fade.Kill();
    if (seconds <= kAtOnce) {
        // At once means now, not at this frame's tween step: nothing may flash first.
        BG->color.a = alpha;
        Flame->color.a = alpha;
        comboTxt->color.a = alpha;
        comboTimeRing->color.a = alpha;
        return;
    }
    fades_ = {platform::DOFade(*BG, alpha, seconds), platform::DOFade(*Flame, alpha, seconds),
              platform::DOFade(*comboTxt, alpha, seconds),
              platform::DOFade(*comboTimeRing, alpha, seconds)};
}

void Combo::Pop(engine::RectTransform& rect, float peak, engine::Tween& running) const {
    // The pop ends on the fixed rest scale, not the scale it started from, so interrupting one
    // leaves no lasting size change.
    running.Kill();
    engine::Transform& t = rect.transform();
    engine::Sequence pop = world().tweens().CreateSequence();
    pop.Append(platform::DOScale(t, peak, kPopUpSeconds))
        .Append(platform::DOScale(t, kRestScale, kPopDownSeconds));
    running = pop;
}

}  // namespace player
