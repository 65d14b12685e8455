#pragma once
// Places the bomb area on the player and sizes its circle with the view, so a bomb
// clears about the same share of the screen at every zoom. Runs while the area shows;
// each showing starts with a shock ring as wide as the area.
#include "engine/Component.h"

namespace engine {
class CircleCollider2D;
}

namespace app {

class BombAreaFollow final : public engine::Component {
  public:
    // Scene settings.
    engine::CircleCollider2D* area = nullptr;
    float radiusShare = 0.75f;  // of the view's half-height

    /// Follows at once and sets off one blast as wide as the area.
    void OnEnable() override;
    void FixedUpdate() override { Follow(); }
    void Update() override { Follow(); }

  private:
    void Follow();
};

}  // namespace app
