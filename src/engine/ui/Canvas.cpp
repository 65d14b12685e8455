/*
 * Lists woken canvases across worlds, adding on Awake and erasing on OnDestroy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Canvas*>& Canvas::Live() {
    static std::vector<Canvas*> live;
    return live;
}

void Canvas::Awake() {
    Live().push_back(this);
    // An existing RectTransform keeps its layout; only a new one is stretched.
    if (gameObject().GetComponent<RectTransform>()) return;
    gameObject().AddComponent<RectTransform>().StretchToParent();
}

void Canvas::OnDestroy() {
    std::erase(Live(), this);
}

}  // namespace engine
