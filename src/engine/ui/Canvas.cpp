#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    if (gameObject().GetComponent<RectTransform>()) return;
    gameObject().AddComponent<RectTransform>().StretchToParent();
}

}  // namespace engine
