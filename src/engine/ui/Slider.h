#pragma once
// A horizontal value bar the player drags (left = minValue, right = maxValue).
#include <functional>

#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// The value stays within minValue..maxValue (rounded when wholeNumbers). Pressing or
/// dragging sets it from the pointer's x across the slider's own box. The fill box is
/// stretched from the left to the value and the handle box is anchored at the value;
/// both are optional and must be objects under the slider.
class Slider : public Selectable {
  public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;    // not owned
    RectTransform* handleRect = nullptr;  // not owned
    /// Called with the new value whenever it changes (by drag or SetValue).
    std::function<void(float)> onValueChanged;

    [[nodiscard]] float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 of the range (0 when the range is empty).
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void LateUpdate() override;

  private:
    [[nodiscard]] float Constrain(float value) const;
    void SetFromPointer(const PointerData& pointer);
    void UpdateVisuals() const;

    float value_ = 0.f;
};

}  // namespace engine
