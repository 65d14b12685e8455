#pragma once
// The player's rules on each per-level player object: eating and growing, the level-up
// and the breakthrough outcome, damage, death and removal, and the stacked-EXP giant.
#include <cstdint>
#include <limits>

#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Notification.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
struct Prefab;
}  // namespace engine

namespace core {
class GameManager;
class GetEnemyStats;
class PopupState;
class StageController;
class UpdateExp;
}  // namespace core

namespace player {

class DinoShake;
class HealthBarShake;
class PlayerController;
class PlayerSpawn;

class PlayerManager final : public engine::Component {
public:
    /// The most recently created player object's component.
    static inline PlayerManager* Instance = nullptr;
    /// Raised on every EXP gain from a meal.
    static inline engine::Notification OnCombo;

    core::PlayerStatsSO* playerStats = nullptr;  // scene setting
    engine::BoxCollider2D* boxCollider = nullptr;  // found at start
    bool isPlaying = false;
    bool isLevelUp = false;  // the level-up lock: contacts are ignored while set
    bool isGetDamage = false;
    bool isNotHaveExpWhenStack = false;
    std::int32_t expNeed = 0;
    std::int32_t stackExpHolder = 0;
    std::int32_t stackExpTemp = 0;
    std::int32_t tempLevel = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Clears the level-up lock when GameManager.isLevelUp is false (a scene binding).
    void IsLevelUpSetBool();
    /// Switches the collider off now and on again 1.5 s later.
    void Iframe();
    void StackExpActive();
    void StackExpExpired();

private:
    // Growth (rules of eating and levelling).
    void ColliderBehaviour(engine::Collider2D& other);
    void PlusExp(const core::GetEnemyStats& enemy);
    void CheckLevelUp();
    void PlayerLevelUp();
    void BreakThrough();
    void DontBreakThrough();
    void SwapTo(std::int32_t level);
    // Damage and removal.
    void CheckGetDamage(const core::GetEnemyStats& enemy);
    void HurtReaction();
    void DelayReviveButton();
    void RemoveOnBackToMenu();
    void RemoveOnGameOver();
    // Steering and facing.
    void RestrictedMoving();
    void FlipPlayer();
    // Giant phase.
    void StackExpMachine();
    void StackExpBuff(engine::Collider2D& other);
    engine::Routine StackExpCalculator();

    core::PopupState* popupManager = nullptr;
    HealthBarShake* healthBarShake = nullptr;
    DinoShake* dinoShake = nullptr;
    PlayerController* playerController = nullptr;
    core::StageController* stageController = nullptr;
    core::UpdateExp* updateExp = nullptr;
    PlayerSpawn* playerSpawn = nullptr;
    core::GameManager* gameManager = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    const engine::Prefab* LevelUpFX_2 = nullptr;
    const engine::Prefab* expTrailFX = nullptr;
    std::uint32_t layerFlipSprite = 0;
    static constexpr std::int32_t defaultValue = 0;
    static constexpr std::int32_t doubleExp = 2;
    static constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    engine::Subscription onAfterRevive_;
    engine::Subscription onAfterLevelUp_;
};

}  // namespace player
