#pragma once
// Base of the widgets a player presses (buttons, sliders).
#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// A widget that is not interactable still takes (and swallows) the pointer but does
/// nothing with it, and its whole subtree is drawn in grey.
class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
};

}  // namespace engine
