#pragma once
// Companion of the pause popup (2): the medium-rectangle ad shows while the popup is visible.
#include "engine/Component.h"

namespace ui {

class PopupPause final : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
