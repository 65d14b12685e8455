/*
 * Builds tweens that read and write one property of a component or transform through small
 * lambdas. Plain fields go through FieldTo and a single float inside a field through PartTo, while
 * world position and rotation use the transform's accessors. Shakes and punches have no end value:
 * they hand the tween manager a function that gives the offset for a given progress. Each path
 * ends in Targeted, which ties the tween to the owning GameObject, and that tie is what keeps the
 * captured raw pointers valid.
 */
#include "platform/packages/Tweening.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

using engine::Color;
using engine::Transform;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr int kMinShakeSteps = 2;  // at least one shake between the two rest points
constexpr float kFullTurnDegrees = 360.f;
constexpr float kHalfTurnDegrees = 180.f;  // "straight back" from the previous shake
// Turning up to 180 degrees either way from straight back already reaches every direction, so
// larger values are cut to this.
constexpr float kMaxRandomness = 180.f;

template <class Owned>
engine::TweenManager& TweensOf(Owned& owned) {
    return owned.gameObject().world().tweens();
}

template <class Owned>
Tween Targeted(Tween tween, Owned& owned) {
    // The target is the GameObject even when the tweened value sits on an Image or Text, because
    // it is the object's destruction that kills the tween.
    tween.SetTarget(&owned.gameObject());
    return tween;
}

/// Tweens owned.*field. The pointer stays valid: the owner's destruction kills the tween.
template <class Owned, class T>
Tween FieldTo(Owned& owned, T Owned::*field, T to, float duration) {
    Owned* o = &owned;
    return Targeted(TweensOf(owned).To(std::function<T()>([o, field] { return o->*field; }),
                                       std::function<void(T)>([o, field](T v) { o->*field = v; }),
                                       to, duration),
                    owned);
}

/// Tweens one float inside owned.*field (a colour's alpha, a position's x).
template <class Owned, class Field>
Tween PartTo(Owned& owned, Field Owned::*field, float Field::*part, float to, float duration) {
    // Just the one float is written, so DOAnchorPosX and DOAnchorPosY can run together on one
    // rect, and a fade leaves the other colour channels alone.
    Owned* o = &owned;
    return Targeted(
        TweensOf(owned).To(
            std::function<float()>([o, field, part] { return o->*field.*part; }),
            std::function<void(float)>([o, field, part](float v) { (o->*field).*part = v; }), to,
            duration),
        owned);
}

/// Rest, shakes, rest: evenly spaced key offsets for a shake.
std::vector<Vec2> ShakeKeys(engine::Random& random, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    const float perSecond = static_cast<float>(std::max(vibrato, 1));
    // At 10 shakes per second, 0.5 s gives 5 steps and so 6 keys; 0.1 s would give 1 step, which
    // is raised to 2 so that one key can leave rest.
    const int steps = std::max(kMinShakeSteps, static_cast<int>(std::lround(perSecond * duration)));
    const float spread = std::clamp(randomness, 0.f, kMaxRandomness);
    // All keys start at zero and the loop skips the first and last, so the shake begins and ends
    // with no offset.
    std::vector<Vec2> keys(static_cast<std::size_t>(steps) + 1, Vec2{});
    float angle = random.Range(0.f, kFullTurnDegrees);
    for (int i = 1; i < steps; ++i) {
        // Each angle builds on the one before: a spread of 0 swings back and forth along one line,
        // and 90 lets the next shake go anywhere in the opposite half-plane.
        angle += kHalfTurnDegrees + random.Range(-spread, spread);
        // With 5 steps and fading on, the four shakes get 0.8, 0.6, 0.4 and 0.2 of the strength.
        const float fade = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(steps) : 1.f;
        keys[static_cast<std::size_t>(i)] = Vec2{strength * fade, 0.f}.Rotated(angle);
    }
    return keys;
}

/// Offset at progress t, straight lines between the keys.
Vec2 KeyedOffset(const std::vector<Vec2>& keys, float t) {
    const int steps = static_cast<int>(keys.size()) - 1;
    const float u = engine::Clamp01(t) * static_cast<float>(steps);
    // At t = 1 with 5 steps, u is 5; the cap makes i 4, so keys[at + 1] stays inside the list and
    // a blend of 1 lands on the last key.
    const int i = std::min(static_cast<int>(u), steps - 1);
    const auto at = static_cast<std::size_t>(i);
    return engine::Lerp(keys[at], keys[at + 1], u - static_cast<float>(i));
}

Tween Shake(Transform& t, Vec2 Transform::*field, float duration, float strength, int vibrato,
            float randomness, bool fadeOut) {
    // The keys are drawn now, when the tween is made, so the order in which shakes are created
    // decides their random numbers. Copies of the lambda share this one list.
    auto keys = std::make_shared<const std::vector<Vec2>>(ShakeKeys(
        t.gameObject().world().random(), duration, strength, vibrato, randomness, fadeOut));
    Transform* o = &t;
    return Targeted(
        TweensOf(t).Offset([o, field] { return o->*field; }, [o, field](Vec2 v) { o->*field = v; },
                           [keys](float p) { return KeyedOffset(*keys, p); }, duration),
        t);
}

/// Half-sine swings that alternate direction and shrink to nothing at t = 1.
float PunchWave(float t, int swings, float elasticity) {
    const float count = static_cast<float>(swings);
    const float u = engine::Clamp01(t) * count;
    // A cap of swings - 1 is not needed here: at t = 1, i equals swings and shrink becomes 0,
    // which ends the wave at rest.
    const int i = std::min(static_cast<int>(u), swings);
    const float shrink = 1.f - static_cast<float>(i) / count;
    const float bounce = i == 0 ? 1.f : std::clamp(elasticity, 0.f, 1.f);
    const float sign = i % 2 == 0 ? 1.f : -1.f;
    // With 10 swings and elasticity 1, t = 0.05 gives 1, the full punch, and t = 0.15 gives -0.9.
    // With elasticity 0 the value stays at zero after the first swing, a tenth of the way through.
    return sign * shrink * bounce * std::sin(engine::kPi * (u - static_cast<float>(i)));
}

}  // namespace

// ---- transforms ---------------------------------------------------------------------------

Tween DOMove(Transform& t, Vec2 to, float duration) {
    Transform* o = &t;
    return Targeted(TweensOf(t).To([o] { return o->position(); },
                                   [o](Vec2 v) { o->SetPosition(v); }, to, duration),
                    t);
}

Tween DOMoveX(Transform& t, float x, float duration) {
    Transform* o = &t;
    return Targeted(TweensOf(t).To([o] { return o->position().x; },
                                   [o](float v) {
                                       // y is read again at each step, so a DOMoveY on the same
                                       // transform can run alongside.
                                       o->SetPosition({v, o->position().y});
                                   },
                                   x, duration),
                    t);
}

Tween DOMoveY(Transform& t, float y, float duration) {
    Transform* o = &t;
    return Targeted(TweensOf(t).To([o] { return o->position().y; },
                                   [o](float v) {
                                       o->SetPosition({o->position().x, v});
                                   },
                                   y, duration),
                    t);
}

Tween DOLocalMove(Transform& t, Vec2 to, float duration) {
    return FieldTo(t, &Transform::localPosition, to, duration);
}

Tween DOScale(Transform& t, Vec2 to, float duration) {
    return FieldTo(t, &Transform::localScale, to, duration);
}

Tween DOScale(Transform& t, float to, float duration) {
    return DOScale(t, Vec2{to, to}, duration);
}

Tween DORotate(Transform& t, float degrees, float duration) {
    Transform* o = &t;
    return Targeted(TweensOf(t).To([o] { return o->rotation(); },
                                   [o](float v) { o->SetRotation(v); }, degrees, duration),
                    t);
}

Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, &Transform::localPosition, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    return Shake(t, &Transform::localScale, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOPunchScale(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
    // At least one swing, because PunchWave divides by the count.
    const int swings = std::max(vibrato, 1);
    Transform* o = &t;
    return Targeted(
        TweensOf(t).Offset([o] { return o->localScale; }, [o](Vec2 v) { o->localScale = v; },
                           [punch, swings, elasticity](float p) {
                               return punch * PunchWave(p, swings, elasticity);
                           },
                           duration),
        t);
}

// ---- sprites and UI -----------------------------------------------------------------------

Tween DOFade(engine::SpriteRenderer& sprite, float alpha, float duration) {
    return PartTo(sprite, &engine::SpriteRenderer::color, &Color::a, alpha, duration);
}

Tween DOFade(engine::Image& image, float alpha, float duration) {
    return PartTo(image, &engine::Image::color, &Color::a, alpha, duration);
}

Tween DOFade(engine::Text& text, float alpha, float duration) {
    return PartTo(text, &engine::Text::color, &Color::a, alpha, duration);
}

Tween DOFade(engine::CanvasGroup& group, float alpha, float duration) {
    return FieldTo(group, &engine::CanvasGroup::alpha, alpha, duration);
}

// Writes all four channels at each step, so a DOFade running on the same sprite competes with it
// for the alpha.
Tween DOColor(engine::SpriteRenderer& sprite, Color to, float duration) {
    return FieldTo(sprite, &engine::SpriteRenderer::color, to, duration);
}

Tween DOColor(engine::Image& image, Color to, float duration) {
    return FieldTo(image, &engine::Image::color, to, duration);
}

Tween DOFillAmount(engine::Image& image, float to, float duration) {
    // The clamp acts on the value as passed in, before a chained SetRelative() can take effect;
    // 1.5 becomes 1.
    return FieldTo(image, &engine::Image::fillAmount, engine::Clamp01(to), duration);
}

Tween DOAnchorPos(engine::RectTransform& rect, Vec2 to, float duration) {
    return FieldTo(rect, &engine::RectTransform::anchoredPosition, to, duration);
}

Tween DOAnchorPosX(engine::RectTransform& rect, float x, float duration) {
    return PartTo(rect, &engine::RectTransform::anchoredPosition, &Vec2::x, x, duration);
}

Tween DOAnchorPosY(engine::RectTransform& rect, float y, float duration) {
    return PartTo(rect, &engine::RectTransform::anchoredPosition, &Vec2::y, y, duration);
}

Tween DOSizeDelta(engine::RectTransform& rect, Vec2 to, float duration) {
    return FieldTo(rect, &engine::RectTransform::sizeDelta, to, duration);
}

}  // namespace platform
