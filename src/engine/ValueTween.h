#pragma once
// A tween of one value (float, Vec2 or Color) reached through a getter and a setter.
#include <functional>
#include <utility>

#include "engine/Math.h"
#include "engine/TweenCore.h"

namespace engine {

[[nodiscard]] inline float TweenSum(float a, float b) {
    return a + b;
}
[[nodiscard]] inline Vec2 TweenSum(Vec2 a, Vec2 b) {
    return a + b;
}
[[nodiscard]] inline Color TweenSum(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class T>
class ValueTween final : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    /// The value shown at eased progress; plain interpolation when empty.
    using Mix = std::function<T(const T& start, const T& end, float eased)>;

    /// getter and setter must stay callable while the tween plays (set a target so the
    /// owner's destruction kills it).
    ValueTween(Getter getter, Setter setter, T end, float duration, Mix mix = {})
        : getter_(std::move(getter)), setter_(std::move(setter)), mix_(std::move(mix)), end_(end) {
        SetDuration(duration);
    }

  private:
    void Prepare() override {
        if (!settings.from) return;
        // Snaps before the first draw, so the target never shows its old value.
        const T current = getter_();
        start_ = settings.relative ? TweenSum(current, end_) : end_;
        end_ = current;
        snapped_ = true;
        setter_(start_);
    }
    void Begin() override {
        if (snapped_) return;
        start_ = getter_();
        if (settings.relative) end_ = TweenSum(start_, end_);
    }
    void Apply(float eased) override {
        setter_(mix_ ? mix_(start_, end_, eased) : Lerp(start_, end_, eased));
    }

    Getter getter_;
    Setter setter_;
    Mix mix_;
    T start_{};
    T end_;
    bool snapped_ = false;
};

}  // namespace engine
