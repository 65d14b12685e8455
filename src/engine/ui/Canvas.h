#pragma once
// The root of a UI tree: everything under it is laid out on the 1080 x 1920 screen.
#include "engine/Component.h"

namespace engine {

/// Root canvases draw after the world sprites, in ascending sortOrder (creation order
/// breaks ties), each in hierarchy order (parents under children, later siblings on top).
/// A canvas nested under another canvas draws as part of its parent's tree.
/// On Awake the object gets a RectTransform stretched over the whole screen.
class Canvas : public Component {
  public:
    int sortOrder = 0;

    void Awake() override;
};

}  // namespace engine
