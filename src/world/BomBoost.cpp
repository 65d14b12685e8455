#include "world/BomBoost.h"

#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "world/EnemyController.h"

namespace world {

void BomBoost::Awake() {
    boomFX = world().resources().Load("Fx_Bomb");
}

void BomBoost::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    if (!enemy.CompareTag("Enemy") || !enemy.activeInHierarchy()) return;
    // Removed in the physics step, the enemy would miss its own blast of this frame.
    if (boomFX) world().Instantiate(*boomFX, enemy.transform().position());
    world().pool().Return(enemy);
    const auto* controller = enemy.GetComponent<EnemyController>();
    if (controller && controller->kind) world().pool().DestroyWaiting(*controller->kind);
}

}  // namespace world
