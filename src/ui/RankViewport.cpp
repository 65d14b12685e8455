/*
 * Recomputes the alpha of the list's rows from their screen boxes in each LateUpdate, once the
 * frame's updates are done.
 */
#include "ui/RankViewport.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace ui {

void RankViewport::LateUpdate() {
    Apply();
}

void RankViewport::Apply() {
    if (!content) return;
    const engine::Rect window = engine::RectTransform::RectOf(gameObject());
    for (engine::GameObject* row : content->transform().children()) {
        auto* group = row->GetComponent<engine::CanvasGroup>();
        if (!group) continue;
        const engine::Rect box = engine::RectTransform::RectOf(*row);
        // The larger of the two overshoots, negative while the row is fully inside. With a
        // fadeDistance of 50, a row 20 pixels out gets 1 - 20/50 = 0.6.
        const float past = std::max(window.y - box.y, (box.y + box.h) - (window.y + window.h));
        group->alpha = past <= 0.f ? 1.f : std::clamp(1.f - past / fadeDistance, 0.f, 1.f);
    }
}

}  // namespace ui
