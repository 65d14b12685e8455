/*
 * Turns presses and drags into a value and shows it through the horizontal anchors of the fill and
 * handle. A pointer position becomes a fraction of the box width, then a value in the range, and
 * ends in the public setter, which notifies only on a real change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
    // The range may run backwards (10 to 0), but std::clamp needs its limits in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    const float clamped = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float v) {
    const float next = Constrain(v);
    if (next == value_) return;
    // Stored before the callback runs, so a handler that reads the value sees the new one.
    value_ = next;
    UpdateVisuals();
    if (onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    // A backwards range works too: 7.5 in 10 to 0 gives -2.5 / -10 = 0.25.
    return std::abs(range) < 1e-9f ? 0.f : Clamp01((value_ - minValue) / range);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Lerp(minValue, maxValue, Clamp01(t)));
}

void Slider::OnPointerDown(const PointerData& pointer) {
    SetFromPointer(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
    SetFromPointer(pointer);
}

void Slider::SetFromPointer(const PointerData& pointer) {
    if (!interactable) return;
    const auto* box = gameObject().GetComponent<RectTransform>();
    if (!box) return;
    const Rect r = box->rect();
    if (r.w <= 0.f) return;
    SetNormalizedValue((pointer.position.x - r.x) / r.w);
}

// Keeps the bar right when the range changes or the value was set before the boxes.
void Slider::LateUpdate() {
    value_ = Constrain(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0.f;
        fillRect->anchorMax.x = t;
    }
    if (handleRect) {
        handleRect->anchorMin.x = t;
        handleRect->anchorMax.x = t;
    }
}

}  // namespace engine
