/*
 * Lines up the active children of a UI object along one axis. Arrange first measures the children
 * and their total length, then walks a cursor along the axis and rewrites each child's anchors,
 * size and position. Without a RectTransform on the group itself nothing happens.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Free space is negative when the children overflow: Center then spills equally at both ends, End
// past the start.
float Offset(LayoutAlign align, float free) {
    switch (align) {
        case LayoutAlign::Center:
            return free * 0.5f;
        case LayoutAlign::End:
            return free;
        default:
            return 0.f;
    }
}
}  // namespace

void LayoutGroup::Arrange() {
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const bool vertical = axis == LayoutAxis::Vertical;
    const Vec2 box = own->size();
    const Vec2 inner{box.x - padding.left - padding.right, box.y - padding.top - padding.bottom};
    const float mainSpace = vertical ? inner.y : inner.x;
    const float crossSpace = vertical ? inner.x : inner.y;

    std::vector<RectTransform*> items;
    for (GameObject* child : transform().children())
        if (auto* rt = child->GetComponent<RectTransform>();
            rt && child->activeSelf() && !child->destroyed())
            items.push_back(rt);
    // Also protects the subtraction below, as size() - 1 would wrap around for an empty list.
    if (items.empty()) return;

    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(items.size() - 1);
    for (RectTransform* rt : items) {
        Vec2 s = rt->size();
        // The child then fills the cross axis, which leaves no free space for crossAlignment.
        if (stretchCross) (vertical ? s.x : s.y) = crossSpace;
        sizes.push_back(s);
        total += vertical ? s.y : s.x;
    }

    // Two children of 100 with spacing 20 take 220; centred in 300 they start at 40 and 160.
    float cursor = Offset(childAlignment, mainSpace - total);
    for (std::size_t i = 0; i < items.size(); ++i) {
        RectTransform& rt = *items[i];
        const Vec2 s = sizes[i];
        const float main = vertical ? s.y : s.x;
        const float cross = vertical ? s.x : s.y;
        const float across = Offset(crossAlignment, crossSpace - cross);
        const Vec2 topLeft = vertical ? Vec2{padding.left + across, padding.top + cursor}
                                      : Vec2{padding.left + cursor, padding.top + across};
        rt.anchorMin = {0.f, 0.f};
        rt.anchorMax = {0.f, 0.f};
        rt.sizeDelta = s;
        // The position refers to the pivot: a 100 px wide child with pivot 0.5 and its left edge
        // at 10 is placed at 60.
        rt.anchoredPosition = topLeft + s.Scaled(rt.pivot);
        cursor += main + spacing;
    }
}

}  // namespace engine
