/*
 * Resolves UI boxes to the screen by recursing up the parent chain: the parent's mapping is found
 * first, then the object's own box is placed inside it. Nothing is cached here, so a query walks
 * to the root again and sees changed fields at once.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

RectTransform::Space RectTransform::SpaceOf(const GameObject& object) {
    const GameObject* parent = object.transform().parent();
    const Space outer = parent ? SpaceOf(*parent) : Space{};
    const auto* box = object.GetComponent<RectTransform>();
    if (!box) return outer;

    const Vec2 lo = box->anchorMin.Scaled(outer.size);
    const Vec2 hi = box->anchorMax.Scaled(outer.size);
    // A parent 1000 wide with anchors 0.25 to 0.75 gives an area from 250 to 750; a sizeDelta of
    // -100 then leaves a width of 400.
    const Vec2 raw = hi - lo + box->sizeDelta;
    const Vec2 size{std::max(raw.x, 0.f), std::max(raw.y, 0.f)};
    const Vec2 pivotPoint = lo + (hi - lo).Scaled(box->pivot) + box->anchoredPosition;
    const Vec2 k = object.transform().localScale;
    const Vec2 topLeft = pivotPoint - size.Scaled(box->pivot).Scaled(k);
    // The origin uses only the outer scale, because topLeft already contains this box's own scale.
    return {outer.origin + outer.scale.Scaled(topLeft), outer.scale.Scaled(k), size};
}

Rect RectTransform::rect() const {
    return RectOf(gameObject());
}

Rect RectTransform::RectOf(const GameObject& object) {
    const Space s = SpaceOf(object);
    Rect r{s.origin.x, s.origin.y, s.size.x * s.scale.x, s.size.y * s.scale.y};
    // A mirrored box (negative scale) still covers a normal rectangle.
    if (r.w < 0.f) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0.f) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

Vec2 RectTransform::size() const {
    return SpaceOf(gameObject()).size;
}

Vec2 RectTransform::scale() const {
    return SpaceOf(gameObject()).scale;
}

void RectTransform::StretchToParent() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 boxSize) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = anchor;
    anchoredPosition = offset;
    sizeDelta = boxSize;
}

}  // namespace engine
