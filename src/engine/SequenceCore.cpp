/*
 * Plays child tweens and callbacks on one timeline. Adding an entry stores its start time and
 * lengthens the duration if needed. Apply turns eased progress into seconds and has PlayEntry take
 * each entry from the previous play head position to the new one. cursor_ keeps that position
 * between steps, and rewinding moves it back before the start.
 */
#include "engine/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
// Before the timeline's start, so entries at 0 play on the first step of every loop.
constexpr float kBeforeStart = -1.f;

float ValidTime(float seconds) {
    // NaN, infinite and negative times all become 0.
    return std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
}
}  // namespace

SequenceCore::SequenceCore() : cursor_(kBeforeStart) {
    settings.ease = Ease::Linear;
}

bool SequenceCore::CanAdd(const std::shared_ptr<TweenCore>& tween) const {
    const char* problem = nullptr;
    if (!tween)
        problem = "the tween is empty";
    else if (!tween->active())
        problem = "it finished or was killed";
    else if (tween->nested())
        problem = "it is already in a sequence";
    else if (!tween->fresh_)
        problem = "it is already playing";
    // Checks the enclosing sequences as well, since a cycle at any depth could make calls such as
    // KillNested recurse without end.
    for (const TweenCore* s = this; s && !problem; s = s->parent())
        if (s == tween.get()) problem = "the sequence would contain itself";
    if (!problem) return true;
    log::Warning(std::string("Tween: not added to the sequence: ") + problem);
    return false;
}

void SequenceCore::Extend(float end) {
    end_ = std::max(end_, end);
    SetDuration(end_);
}

bool SequenceCore::Insert(float atSeconds, const std::shared_ptr<TweenCore>& tween) {
    if (!CanAdd(tween)) return false;
    if (tween->settings.loops < 0) {
        log::Warning("Tween: an endless tween in a sequence plays once");
        tween->settings.loops = 1;
    }
    tween->parent_ = this;
    const float at = ValidTime(atSeconds);
    entries_.push_back({at, tween, {}});
    // Join reuses this start. With the end at 2, appending a span of 0.5 starts at 2 and moves the
    // end to 2.5; joining a span of 0.3 then also starts at 2 and leaves the end at 2.5.
    lastStart_ = at;
    Extend(at + tween->Span());
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    return Insert(end_, tween);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    return Insert(lastStart_, tween);
}

void SequenceCore::AppendInterval(float seconds) {
    Extend(end_ + ValidTime(seconds));
}

void SequenceCore::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (!fn) return;
    const float at = ValidTime(atSeconds);
    // lastStart_ is left alone, so a Join after a callback still lines up with the last tween.
    entries_.push_back({at, nullptr, std::move(fn)});
    Extend(at);
}

void SequenceCore::AppendCallback(std::function<void()> fn) {
    InsertCallback(end_, std::move(fn));
}

void SequenceCore::Prepare() {
    for (const Entry& e : entries_)
        if (e.tween) e.tween->EnsurePrepared();
}

void SequenceCore::Apply(float easedProgress) {
    const float time = Clamp01(easedProgress) * duration();
    const float prev = cursor_;
    cursor_ = time;
    if (time < prev) {
        // Playing back: later entries first, so earlier ones leave the final value.
        for (std::size_t i = entries_.size(); i-- > 0 && active();) PlayEntry(i, prev, time);
        return;
    }
    // Indexes: a callback may add entries.
    for (std::size_t i = 0; i < entries_.size() && active(); ++i) PlayEntry(i, prev, time);
}

void SequenceCore::PlayEntry(std::size_t index, float prev, float time) {
    const Entry& e = entries_[index];
    if (!e.tween) {
        // The start is excluded and the end included, so a callback at 1 fires on a step from 0.9
        // to 1 but not again from 1 to 1.1. Playing back never meets the test, so callbacks fire
        // only forwards.
        if (prev < e.at && e.at <= time) {
            const std::function<void()> fn = e.callback;  // entries_ may grow while it runs
            fn();
        }
        return;
    }
    // Copied because code run by the child may grow entries_, which would leave e dangling.
    const std::shared_ptr<TweenCore> child = e.tween;
    const float span = child->Span();
    const float localPrev = prev - e.at;
    const float local = time - e.at;
    // Untouched while the play head stays on one side of it.
    if ((local < 0.f && localPrev < 0.f) || (local > span && localPrev > span)) return;
    if (!child->active()) return;
    // Clamping lets a large step still finish a child it jumps over: for one at 1 with span 2, a
    // step from 0.5 to 4 gives local 3, which becomes 2, its end.
    if (child->Goto(std::clamp(local, 0.f, span))) child->FireComplete();
}

void SequenceCore::RewindChildren() {
    // Last to first, so where children share a value the earliest one writes it last.
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].tween && entries_[i].tween->active()) entries_[i].tween->Rewind();
    cursor_ = kBeforeStart;
}

void SequenceCore::OnRestartLoop() {
    RewindChildren();
}

void SequenceCore::Rewind() {
    RewindChildren();
    ResetClock();
}

void SequenceCore::Deactivate() {
    TweenCore::Deactivate();
    for (const Entry& e : entries_)
        if (e.tween) e.tween->Deactivate();
}

void SequenceCore::KillNested(const void* target) {
    for (const Entry& e : entries_) {
        if (!e.tween) continue;
        // A matching child is deactivated whole; otherwise the search goes on inside it. The entry
        // stays, so the timeline keeps its length and PlayEntry skips the dead child.
        if (e.tween->settings.target == target)
            e.tween->Deactivate();
        else
            e.tween->KillNested(target);
    }
}

}  // namespace engine
