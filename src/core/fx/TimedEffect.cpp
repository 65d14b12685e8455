/*
 * Plays a timed effect and destroys its object when the lifetime ends. Awake captures the starting
 * pose and the alpha of each sprite and image; Apply then computes scale, position, rotation and
 * alpha from those bases and elapsed_, so rounding errors do not build up from frame to frame.
 */
#include "core/fx/TimedEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace core {

void TimedEffect::Awake() {
    engine::Transform& t = transform();
    baseScale_ = t.localScale;
    basePosition_ = t.localPosition;
    baseRotation_ = t.localRotation;
    Collect(gameObject(), true);
    captured_ = true;
    // The first drawn frame comes before the first Update: show the starting pose.
    Apply();
}

void TimedEffect::OnEnable() {
    // Until Awake has captured the bases there is no pose to apply.
    if (captured_) Apply();
}

void TimedEffect::Update() {
    const engine::World& w = world();
    elapsed_ += realTime ? w.unscaledDeltaTime() : w.deltaTime();
    Apply();
    if (elapsed_ >= lifetime) world().Destroy(gameObject());
}

float TimedEffect::AlphaAt(float seconds) const {
    if (seconds < delay) return 0.f;
    float alpha = 1.f;
    // The lower of the two ramps wins. With delay 0.2 and fadeIn 0.4, 0.3 seconds gives 0.25; with
    // lifetime 1 and fadeOut 0.5, 0.9 seconds gives 0.2.
    if (fadeIn > 0.f) alpha = std::min(alpha, (seconds - delay) / fadeIn);
    if (fadeOut > 0.f) alpha = std::min(alpha, (lifetime - seconds) / fadeOut);
    return engine::Clamp01(alpha);
}

void TimedEffect::Collect(engine::GameObject& object, bool isOwn) {
    // A child with its own TimedEffect fades itself; fading it here too would square it.
    if (!isOwn && object.GetComponent<TimedEffect>()) return;
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
        tinted_.push_back({sprite, nullptr, sprite->color.a});
    if (auto* image = object.GetComponent<engine::Image>())
        tinted_.push_back({nullptr, image, image->color.a});
    for (engine::GameObject* child : object.transform().children()) Collect(*child, false);
}

float TimedEffect::ActiveProgress() const {
    const float span = lifetime - delay;
    // A delay filling the whole lifetime leaves no span to divide by, so progress counts as
    // complete.
    if (span <= 0.f) return 1.f;
    return engine::Clamp01((elapsed_ - delay) / span);
}

bool TimedEffect::fades() const {
    return delay > 0.f || fadeIn > 0.f || fadeOut > 0.f;
}

void TimedEffect::Apply() {
    engine::Transform& t = transform();
    const float p = ActiveProgress();
    // Equal ends skip scaling altogether: 2 to 2 leaves the object at its own scale, not doubled.
    if (scaleFrom != scaleTo) {
        const float k = engine::Lerp(scaleFrom, scaleTo, engine::Evaluate(scaleEase, p));
        t.localScale = baseScale_ * k;
    }
    if (travel != engine::Vec2{})
        t.localPosition = basePosition_ + travel * engine::Evaluate(travelEase, p);
    // Spin is a rate per second counted from the end of the delay, not eased progress.
    if (spin != 0.f) t.localRotation = baseRotation_ + spin * std::max(0.f, elapsed_ - delay);
    // With no delay or fades set, colors stay untouched and other code may change them.
    if (!fades()) return;
    const float alpha = AlphaAt(elapsed_);
    for (const Tinted& part : tinted_) {
        if (part.sprite) part.sprite->color.a = part.baseAlpha * alpha;
        if (part.image) part.image->color.a = part.baseAlpha * alpha;
    }
}

}  // namespace core
