#pragma once
// Companion of the dead popup (0): the medium-rectangle ad shows while the popup is visible.
#include "engine/Component.h"

namespace ui {

class PopupDead final : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
