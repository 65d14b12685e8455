#pragma once
// An enemy's contact with the player and the walls, its removal and its effects.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
struct Prefab;
}
namespace core {
class GameManager;
class GetEnemyStats;
class PopupState;
}  // namespace core

namespace world {

class EnemyController final : public engine::Component {
  public:
    /// The template this enemy was spawned from (set by the spawner), so that the waiting
    /// instances of its kind can be destroyed.
    const engine::Prefab* kind = nullptr;
    std::int32_t EnemyLevel = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void BackToHome();
    void BombFxPlay();
    void LeaderboardShow();
    void Restart();
    void CreateFX();
    void ReturnAndClearKind();

    core::GetEnemyStats* GetEnemyStats = nullptr;
    engine::Ref<core::GameManager> gameManager;
    engine::Ref<core::PopupState> popupManager;
    const engine::Prefab* deathFX = nullptr;
    const engine::Prefab* boomFX = nullptr;
};

}  // namespace world
