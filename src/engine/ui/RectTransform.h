#pragma once
// The layout box of a UI object, placed inside its parent's box.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ReferenceScreen.h"

namespace engine {

/// All values in reference pixels with y DOWN; anchors and pivot are fractions of the
/// parent's box where (0,0) is its top-left corner. The box is the anchor area (anchorMin
/// to anchorMax in the parent) grown by sizeDelta; anchoredPosition moves the pivot away
/// from the anchor point (the anchor area's point at `pivot`). The object's
/// transform().localScale scales the box about the pivot, and applies to every child.
/// A box without a parent box (a Canvas root) is the full 1080 x 1920 screen.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.f, 100.f};

    /// The resolved box on screen in reference pixels (scales of this object and of every
    /// parent applied).
    [[nodiscard]] Rect rect() const;
    /// Width and height before any scale is applied.
    [[nodiscard]] Vec2 size() const;
    /// Product of the local scales of this object and its UI parents.
    [[nodiscard]] Vec2 scale() const;

    /// Stretches the box over the whole parent box (anchors 0..1, no size delta).
    void StretchToParent();
    /// Fixed-size box anchored at one point of the parent: anchors and pivot at
    /// `anchor`, the pivot moved by `offset`.
    void Place(Vec2 anchor, Vec2 offset, Vec2 boxSize);

    /// Maps the object's box to the screen: screen = origin + scale * local, where local
    /// is measured from the unscaled box's top-left corner.
    struct Space {
        Vec2 origin{};
        Vec2 scale{1.f, 1.f};
        Vec2 size{kUiReferenceWidth, kUiReferenceHeight};
    };
    /// The screen mapping of any UI object: its own box when it has one, the parent's
    /// mapping when it has none, the full screen at the root.
    [[nodiscard]] static Space SpaceOf(const GameObject& object);
    /// The screen box of any UI object (see SpaceOf), as a normal rectangle.
    [[nodiscard]] static Rect RectOf(const GameObject& object);
};

}  // namespace engine
