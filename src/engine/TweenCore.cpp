#include "engine/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Loop ends shown in one step; with very short loops and a long frame the rest are skipped.
constexpr int kMaxLoopCatchUp = 8;
}  // namespace

bool TweenCore::Endless() const {
    return settings.loops < 0 && duration_ > 0.f && !parent_;
}

int TweenCore::LoopCount() const {
    if (Endless()) return std::numeric_limits<int>::max();
    return std::max(settings.loops, 1);
}

float TweenCore::Span() const {
    if (Endless()) return std::numeric_limits<float>::infinity();
    return std::max(settings.delay, 0.f) + duration_ * static_cast<float>(LoopCount());
}

void TweenCore::SetOnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    callbackEdits_++;
}

void TweenCore::SetOnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    callbackEdits_++;
}

void TweenCore::SetDuration(float seconds) {
    duration_ = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
}

void TweenCore::ResetClock() {
    elapsed_ = 0.f;
    reachedEnd_ = false;
}

void TweenCore::EnsurePrepared() {
    if (prepared_) return;
    prepared_ = true;
    Prepare();
}

void TweenCore::Step(float dt) {
    if (!active_ || paused_ || parent_) return;
    EnsurePrepared();
    fresh_ = false;
    const bool reached = Goto(elapsed_ + std::max(dt, 0.f));
    if (!active_) return;  // a callback killed it
    if (Endless()) WrapEndless();
    if (!reached) return;
    Deactivate();
    FireComplete();
}

void TweenCore::WrapEndless() {
    // Keeps the clock small so float precision holds on tweens that run for hours; a whole
    // number of loop pairs keeps the yoyo direction.
    const float delay = std::max(settings.delay, 0.f);
    const float period = 2.f * duration_;
    if (elapsed_ - delay > period) elapsed_ = delay + std::fmod(elapsed_ - delay, period);
}

int TweenCore::LoopAt(float localSeconds) const {
    if (localSeconds <= 0.f || duration_ <= 0.f) return 0;
    const double loop = std::floor(static_cast<double>(localSeconds / duration_));
    return static_cast<int>(std::min(loop, static_cast<double>(LoopCount() - 1)));
}

bool TweenCore::Goto(float pos) {
    const float prev = elapsed_;
    elapsed_ = pos;
    const float delay = std::max(settings.delay, 0.f);
    if (pos < delay) {
        // Played back to before its start (a yoyo sequence): show the start value.
        if (started_ && prev >= delay) RenderLoop(0, 0.f, true);
        reachedEnd_ = false;
        return false;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    const bool forward = pos > prev;
    if (pos >= Span()) {
        const int last = LoopCount() - 1;
        if (forward) CrossLoopEnds(LoopAt(prev - delay), last);
        if (!active_) return false;
        RenderLoop(last, 1.f, true);
        if (reachedEnd_ || !active_) return false;
        reachedEnd_ = true;
        return true;
    }
    reachedEnd_ = false;
    const float local = pos - delay;
    const int loop = LoopAt(local);
    if (forward) CrossLoopEnds(LoopAt(prev - delay), loop);
    if (!active_) return false;
    const float fraction = (local - static_cast<float>(loop) * duration_) / duration_;
    RenderLoop(loop, std::clamp(fraction, 0.f, 1.f), true);
    return false;
}

void TweenCore::CrossLoopEnds(int fromLoop, int toLoop) {
    fromLoop = std::max(fromLoop, toLoop - kMaxLoopCatchUp);
    for (int loop = fromLoop; loop < toLoop && active_; ++loop) {
        // Sequences need the loop's end shown so their callbacks and children finish.
        RenderLoop(loop, 1.f, false);
        if (settings.loopType == LoopType::Restart && active_) OnRestartLoop();
    }
}

void TweenCore::RenderLoop(int loop, float fraction, bool notify) {
    const bool backward = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(Evaluate(settings.ease, backward ? 1.f - fraction : fraction));
    if (notify && active_) FireUpdate();
}

void TweenCore::Rewind() {
    if (started_) RenderLoop(0, 0.f, false);
    ResetClock();
}

void TweenCore::Kill(bool complete) {
    if (!active_) return;
    const bool finish = complete && !parent_;  // a sequence owns its tweens' endings
    if (finish) JumpToEnd();
    if (!active_) return;  // a callback during the jump killed it
    Deactivate();
    if (finish) FireComplete();
}

void TweenCore::JumpToEnd() {
    EnsurePrepared();
    fresh_ = false;
    if (!Endless()) {
        (void)Goto(Span());
        return;
    }
    (void)Goto(std::max(elapsed_, std::max(settings.delay, 0.f)));
    if (active_) RenderLoop(LoopAt(elapsed_ - std::max(settings.delay, 0.f)), 1.f, true);
}

void TweenCore::Deactivate() {
    active_ = false;
}

void TweenCore::KillNested(const void*) {}

void TweenCore::FireComplete() {
    Fire(onComplete_);
}

void TweenCore::FireUpdate() {
    Fire(onUpdate_);
}

void TweenCore::Fire(std::function<void()>& slot) {
    if (!slot) return;
    // Moved out while it runs: the callback may set a new one, which then wins.
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    const unsigned edits = callbackEdits_;
    fn();
    if (callbackEdits_ == edits) slot = std::move(fn);
}

}  // namespace engine
