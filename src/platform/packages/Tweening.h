#pragma once
// Tween helpers for the things game code animates. Each makes the tween on the owner's
// World, targets the owning GameObject (destroying the object kills the tween) and returns
// the handle for chaining: DOScale(t, 1.2f, 0.2f).SetEase(engine::Ease::OutBack).
// End values are absolute unless SetRelative() is chained; start values are read when the
// tween starts (after its delay). Durations are in seconds.
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace engine {
class SpriteRenderer;
class Image;
class Text;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace platform {

/// World position.
engine::Tween DOMove(engine::Transform& transform, engine::Vec2 to, float duration);
engine::Tween DOMoveX(engine::Transform& transform, float x, float duration);
engine::Tween DOMoveY(engine::Transform& transform, float y, float duration);
/// Position relative to the parent.
engine::Tween DOLocalMove(engine::Transform& transform, engine::Vec2 to, float duration);
/// Local scale; the float form scales both axes alike.
engine::Tween DOScale(engine::Transform& transform, engine::Vec2 to, float duration);
engine::Tween DOScale(engine::Transform& transform, float to, float duration);
/// World rotation in degrees (no wrapping: 0 to 360 turns once).
engine::Tween DORotate(engine::Transform& transform, float degrees, float duration);

/// Shakes the local position around where it was and ends exactly there. strength: the
/// largest offset in world units; vibrato: shakes per second; randomness: how far in
/// degrees (0..180) each shake turns away from straight back; fadeOut: shakes shrink to
/// nothing. Directions come from the World's Random, so a seeded run repeats.
engine::Tween DOShakePosition(engine::Transform& transform, float duration, float strength,
                              int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
/// The same for the local scale (strength in scale units).
engine::Tween DOShakeScale(engine::Transform& transform, float duration, float strength,
                           int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
/// Springs the local scale out by punch and back, ending where it was. vibrato: swings
/// over the duration; elasticity (0..1): how far the swings after the first go past the
/// start.
engine::Tween DOPunchScale(engine::Transform& transform, engine::Vec2 punch, float duration,
                           int vibrato = 10, float elasticity = 1.f);

/// Alpha of the colour (0..1); the other channels stay.
engine::Tween DOFade(engine::SpriteRenderer& sprite, float alpha, float duration);
engine::Tween DOFade(engine::Image& image, float alpha, float duration);
engine::Tween DOFade(engine::Text& text, float alpha, float duration);
engine::Tween DOFade(engine::CanvasGroup& group, float alpha, float duration);
/// The whole colour, alpha included.
engine::Tween DOColor(engine::SpriteRenderer& sprite, engine::Color to, float duration);
engine::Tween DOColor(engine::Image& image, engine::Color to, float duration);
/// Image::fillAmount; the end value is clamped to 0..1.
engine::Tween DOFillAmount(engine::Image& image, float to, float duration);
/// RectTransform::anchoredPosition in reference pixels (y down).
engine::Tween DOAnchorPos(engine::RectTransform& rect, engine::Vec2 to, float duration);
engine::Tween DOAnchorPosX(engine::RectTransform& rect, float x, float duration);
engine::Tween DOAnchorPosY(engine::RectTransform& rect, float y, float duration);
/// RectTransform::sizeDelta in reference pixels.
engine::Tween DOSizeDelta(engine::RectTransform& rect, engine::Vec2 to, float duration);

}  // namespace platform
