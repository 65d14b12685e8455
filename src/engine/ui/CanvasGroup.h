#pragma once
// Fades and blocks a whole UI subtree at once.
#include "engine/Component.h"

namespace engine {

/// Multiplies the alpha of everything drawn on its object and below (nested groups
/// multiply). A subtree at alpha 0 counts as hidden: it neither draws nor takes pointer
/// events. With blocksRaycasts false the subtree lets every pointer event through.
class CanvasGroup : public Component {
  public:
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

}  // namespace engine
