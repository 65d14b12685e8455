#pragma once
// The bomb area's effect: while the area is shown, every enemy inside it is removed for
// good (returned to the pool with every waiting instance of its kind), including enemies
// that drift in later. Each one leaves a blast where it stood. Other colliders are
// ignored. The area's object needs a Rigidbody2D, as enemies carry none.
#include "engine/Component.h"

namespace engine {
struct Prefab;
}

namespace world {

class BomBoost final : public engine::Component {
  public:
    void Awake() override;
    /// Switching the area on reports every enemy already inside as a new contact.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    const engine::Prefab* boomFX = nullptr;  // "Fx_Bomb"
};

}  // namespace world
