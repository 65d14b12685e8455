#pragma once
// Lines up the child boxes of a UI object in a column or a row.
#include "engine/Component.h"

namespace engine {

enum class LayoutAxis { Vertical, Horizontal };
enum class LayoutAlign { Start, Center, End };

/// Pixels kept free inside the group's box.
struct LayoutPadding {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

/// Places every active child that has a RectTransform one after the other (top to
/// bottom or left to right) with `spacing` pixels between them, each keeping its own
/// size. childAlignment places the whole line along the axis (Start = top/left);
/// crossAlignment places each child across it, or stretchCross fills the cross axis.
/// Children get point anchors at the group's top-left and keep their pivots (so press
/// and popup scales still work about their centres). Runs in LateUpdate and again just
/// before drawing.
class LayoutGroup : public Component {
  public:
    LayoutAxis axis = LayoutAxis::Vertical;
    float spacing = 0.f;
    LayoutPadding padding;
    LayoutAlign childAlignment = LayoutAlign::Start;
    LayoutAlign crossAlignment = LayoutAlign::Center;
    bool stretchCross = false;

    void LateUpdate() override { Arrange(); }
    void Arrange();
};

}  // namespace engine
