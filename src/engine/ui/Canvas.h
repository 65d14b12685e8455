#pragma once
// The root of a UI tree: everything under it is laid out on the 1080 x 1920 screen.
#include <vector>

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
    void OnDestroy() override;

    /// Every canvas that has woken and is not destroyed, in any World (the UI walks these
    /// rather than every object of the world).
    [[nodiscard]] static const std::vector<Canvas*>& AllWoken() { return Live(); }

  private:
    static std::vector<Canvas*>& Live();
};

}  // namespace engine
