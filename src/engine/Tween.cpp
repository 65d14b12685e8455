/*
 * Forwards chained calls and queries to the one TweenCore that a handle shares with its copies, so
 * a change made through one copy shows in the others. Setters return the handle itself, and with
 * no core they do nothing while queries answer false, zero or null.
 */
#include "engine/Tween.h"

#include <cmath>

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->settings.ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // NaN, infinity and negative values become no delay, so the clock sums in TweenCore stay
    // finite.
    if (core_) core_->settings.delay = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (core_) core_->settings.realTime = realTime;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core_) return *this;
    // Stored as given and interpreted by TweenCore: a negative count is endless only with a
    // positive duration and outside a sequence; otherwise it plays once, as 0 does.
    core_->settings.loops = loops;
    core_->settings.loopType = type;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) core_->settings.target = target;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->settings.relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (core_) core_->settings.from = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->SetOnComplete(std::move(fn));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->SetOnUpdate(std::move(fn));
    return *this;
}

Tween& Tween::Pause() {
    if (core_) core_->SetPaused(true);
    return *this;
}

Tween& Tween::Play() {
    if (core_) core_->SetPaused(false);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_) return;
    // Held here too: the completion may drop the last other reference.
    const std::shared_ptr<TweenCore> keep = core_;
    keep->Kill(complete);
}

bool Tween::IsActive() const {
    return core_ && core_->active();
}

bool Tween::IsPlaying() const {
    // IsActive has already ruled out an empty handle, so core_ can be read here.
    return IsActive() && !core_->paused();
}

float Tween::Duration(bool includeLoopsAndDelay) const {
    if (!core_) return 0.f;
    return includeLoopsAndDelay ? core_->Span() : core_->duration();
}

float Tween::Elapsed() const {
    return core_ ? core_->elapsed() : 0.f;
}

const void* Tween::target() const {
    return core_ ? core_->settings.target : nullptr;
}

}  // namespace engine
