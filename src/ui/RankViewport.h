#pragma once
// The window of the rank board's scrolling list. The UI draws no clipped boxes, so the
// rows fade out as they cross the window's top or bottom edge and vanish beyond it.
#include "engine/Component.h"

namespace engine {
class RectTransform;
}

namespace ui {

class RankViewport final : public engine::Component {
  public:
    // Scene settings.
    engine::RectTransform* content = nullptr;  // its children with a CanvasGroup are faded
    /// How far past the edge (pixels) a row has faded out completely; keep it no larger
    /// than the margin between the window and the board's rim.
    float fadeDistance = 50.f;

    void LateUpdate() override;
    /// Sets every row's fade from where it is now.
    void Apply();
};

}  // namespace ui
