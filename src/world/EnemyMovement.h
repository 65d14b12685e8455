#pragma once
// An enemy's straight horizontal drift: from the right half of the arena to the left,
// drawn as pictured; from the left half to the right, drawn mirrored. Direction, mirroring,
// speed and step are fixed at the instance's first activation and kept when the pool hands
// it out again.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}
namespace core {
class GameManager;
class PopupState;
}  // namespace core

namespace world {

class EnemyMovement final : public engine::Component {
  public:
    float moveSpeed = 0.f;  // speed factor, from the enemy's stats record
    engine::Ref<core::GameManager> gameManager;
    engine::Ref<core::PopupState> popupManager;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Vec2 movePos{};    // direction of travel, (1, 0)
    engine::Vec2 flipScale{};  // the sprite's local scale mirrored
    float time = 0.f;          // game seconds of the frame of the first activation
    bool isMoving = false;
    bool rightSide = false;  // first activated right of defaultPos: travels left
    static constexpr float defaultPos = 0.f;

    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void FirstActivation();
    bool activatedBefore_ = false;
};

}  // namespace world
