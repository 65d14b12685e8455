#pragma once
// The player object's animation switch and its health pips.
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace core {
class GetPlayerStats;
}

namespace player {

class PlayerController final : public engine::Component {
  public:
    /// The animator's bool parameter for walking.
    static constexpr const char* kMovingParameter = "isMoving";

    core::GetPlayerStats* GetPlayerStats = nullptr;  // found at start
    engine::Animator* playerAnim = nullptr;          // found in a child at start
    engine::GameObject* p_Health_2 = nullptr;        // scene settings: the 2nd and 3rd pip
    engine::GameObject* p_Health_3 = nullptr;

    void Start() override;
    /// Stands the dinosaur still whenever a breakthrough choice closes.
    void OnEnable() override;
    void OnDisable() override;
    /// Shows the pips that `health` still has (the first pip is left to the scene).
    void Update() override;

    void Moving();    // "isMoving" = true
    void Standing();  // "isMoving" = false

  private:
    engine::Subscription onChange_;
};

}  // namespace player
