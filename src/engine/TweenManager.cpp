/*
 * Keeps the running tweens and sequences in one list, in the order they were made. The factory
 * methods append a core and hand back a handle that shares it; Advance steps the list once a frame
 * and then drops what has finished or joined a sequence. Until that sweep such entries stay in the
 * list, which is why the kill and query methods filter by active and nested themselves.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SequenceCore.h"
#include "engine/ValueTween.h"

namespace engine {

namespace {
// Tweens made during step 8 (in callbacks) were made after this frame's step: they get a
// zero step at once, so a From tween snaps before the draw and the next frame counts in
// full. A chain of instant tweens stops after this many rounds per frame.
constexpr int kMaxRoundsPerAdvance = 16;
}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    // Copied here and moved on the next line: one reference for the list, one for the handle.
    tweens_.push_back(core);
    return Tween(std::move(core));
}

template <class T>
Tween TweenManager::MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                              float duration) {
    if (!getter || !setter) {
        log::Error("Tween: To() needs both a getter and a setter");
        return {};
    }
    return Add(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter,
                       float endValue, float duration) {
    return MakeValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                       Vec2 endValue, float duration) {
    return MakeValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter,
                       Color endValue, float duration) {
    return MakeValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenManager::Offset(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                           std::function<Vec2(float)> offsetAt, float duration) {
    if (!getter || !setter || !offsetAt) {
        log::Error("Tween: Offset() needs a getter, a setter and an offset curve");
        return {};
    }
    // The end value is ignored, so the Vec2{} passed below is only a filler. With start (10, 5)
    // and offsetAt(0.5) = (2, 0), the setter gets (12, 5).
    auto mix = [offsetAt = std::move(offsetAt)](const Vec2& start, const Vec2&, float t) {
        return start + offsetAt(t);
    };
    auto core = std::make_shared<ValueTween<Vec2>>(std::move(getter), std::move(setter), Vec2{},
                                                   duration, std::move(mix));
    // The default OutQuad would bend the time axis of the curve; Linear hands offsetAt the plain
    // progress.
    core->settings.ease = Ease::Linear;
    return Add(std::move(core));
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    tweens_.push_back(core);
    return Sequence(std::move(core));
}

void TweenManager::Advance(float gameStep, float realStep) {
    std::size_t begin = 0;
    for (int round = 0; round < kMaxRoundsPerAdvance && begin < tweens_.size(); ++round) {
        // The end is fixed per round. With three tweens and a callback that adds a fourth, round 0
        // steps indexes 0 to 2 and round 1 steps index 3 by zero seconds.
        const std::size_t end = tweens_.size();
        for (std::size_t i = begin; i < end; ++i) {
            // A copy: callbacks may add tweens (the vector grows) or drop handles.
            const std::shared_ptr<TweenCore> core = tweens_[i];
            const float step = core->settings.realTime ? realStep : gameStep;
            core->Step(round == 0 ? step : 0.f);
        }
        begin = end;
    }
    // Swept only after the rounds, because erasing earlier would shift the indexes being walked.
    std::erase_if(tweens_, [](const auto& t) { return !t->active() || t->nested(); });
}

int TweenManager::Kill(const void* target, bool complete) {
    // Collected first: completions may add or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (const auto& t : tweens_) {
        if (!t->active() || t->nested()) continue;
        // Null is compared like any other pointer, so it matches tweens that had no target set. A
        // sequence that does not match itself is searched for children that do.
        if (t->settings.target == target)
            hit.push_back(t);
        else
            t->KillNested(target);
    }
    // A tween already ended by an earlier completion ignores this call but still counts in the
    // result; children stopped inside sequences do not.
    for (const auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}

void TweenManager::KillTarget(const void* target) {
    (void)Kill(target, false);
}

void TweenManager::KillAll(bool complete) {
    // Working on a snapshot means tweens made by the completions survive this call.
    std::vector<std::shared_ptr<TweenCore>> all;
    for (const auto& t : tweens_)
        if (t->active() && !t->nested()) all.push_back(t);
    for (const auto& t : all) t->Kill(complete);
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active() && !t->nested(); }));
}

bool TweenManager::IsTweening(const void* target) const {
    // Looks at top-level entries only: a target animated just by a sequence's child gives false.
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return t->active() && !t->nested() && t->settings.target == target;
    });
}

}  // namespace engine
