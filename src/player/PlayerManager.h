#pragma once
// The player's rules on each per-level player object: eating and growing, the level-up
// and the breakthrough outcome, damage, death and removal, and the stacked-EXP giant.
//
// There is one player object per level; growing swaps the current object for the next
// level's through the object pool. Fields here belong to one object and travel with it
// into the pool and back; what must survive a swap lives in PlayerStatsSO or GameManager.
// Needs the live GameManager, StageController, UpdateExp, PlayerSpawn and popup controller
// (fetched at creation and again at every activation, as pooled objects outlive a scene).
#include <cstdint>
#include <limits>

#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "platform/audio/AudioCues.h"
#include "platform/device/Haptics.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
struct Prefab;
}  // namespace engine

namespace platform {
class TouchDrag;
}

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
    static inline engine::Ref<PlayerManager> Instance;
    /// Raised on every EXP gain from a meal.
    static inline engine::Notification OnCombo;

    core::PlayerStatsSO* playerStats = nullptr;    // scene setting, required
    // Protections, game seconds (scene settings from the data file's "damage").
    float hitProtectSeconds = 0.f;     // untouchable after a bite
    float damageFlagSeconds = 0.f;     // a bite's contact brings no EXP ball this long
    float reviveProtectSeconds = 0.f;  // untouchable after a revive or a breakthrough choice
    engine::BoxCollider2D* boxCollider = nullptr;  // found at start
    bool isPlaying = false;                        // normal contact handling; false while a giant
    bool isLevelUp = false;  // the level-up lock: contacts are ignored while set
    bool isGetDamage = false;
    bool isNotHaveExpWhenStack = false;
    std::int32_t expNeed = 0;
    std::int32_t stackExpHolder = 0;  // EXP banked by this giant; may end negative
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
    /// Switches the collider off now and on again hitProtectSeconds later.
    void Iframe();
    /// The giant start: ten levels bigger (capped by mode) while stacked EXP runs.
    void StackExpActive();
    /// The restore after the payout: back to the level the payout reached. The restored
    /// dinosaur is untouchable for a moment, as after a revive.
    void StackExpExpired();

  private:
    // Growth (rules of eating and levelling).
    void ColliderBehaviour(engine::Collider2D& other);
    void PlusExp(const core::GetEnemyStats& enemy);
    void CheckLevelUp();
    void PlayerLevelUp();
    void BreakThrough();
    void DontBreakThrough();
    /// Stage table, EXP bar and camera follow the player's new level.
    void AdvanceStage(std::int32_t level);
    /// Returns this object to the pool and spawns `level`'s object at the same place.
    void SwapTo(std::int32_t level);
    void SpawnLevel(std::int32_t level, engine::Vec2 position) const;
    void SpawnLevelUpFx(engine::Vec2 position) const;
    // Damage and removal.
    void CheckGetDamage(const core::GetEnemyStats& enemy);
    void HurtReaction();
    void DelayReviveButton();
    engine::Routine DelayRevive();
    engine::Routine GameOver();
    void RemoveOnBackToMenu();
    void RemoveOnGameOver();
    void FinishGame();
    void boolFinishGame();
    void SetColliderOn(bool on) const;
    // Steering and facing.
    void RestrictedMoving();
    void FlipPlayer();
    // Giant phase.
    void StackExpMachine();
    void ProtectRestored();
    void StackExpBuff(engine::Collider2D& other);
    engine::Routine StackExpCalculator();
    /// One pass of the payout; true when the payout stops.
    [[nodiscard]] bool PayOutPass();
    void PayOutLevel();

    // Lifecycle helpers.
    void FetchRunReferences();
    /// Finds this object's collider, picture, controller, shakes and drag input.
    void FindParts();
    void RegisterOperations();
    /// True once every run controller this component needs is there.
    [[nodiscard]] bool Ready() const;
    /// False once this object was swapped out or removed during the current step.
    [[nodiscard]] bool OnStage() const;
    /// The enemy record of a contact, or null when it is no enemy.
    [[nodiscard]] const core::GetEnemyStats* EnemyOf(const engine::Collider2D& other) const;
    /// The highest level of the current mode (13 normal, 18 hard); none in the opening.
    [[nodiscard]] std::int32_t ModeTopLevel() const;
    /// `level` held at the mode's top level; `capped` tells whether it was above.
    [[nodiscard]] std::int32_t CapToMode(std::int32_t level, bool& capped) const;
    static void PlaySound(platform::Sound cue);
    static void PlayHaptic(platform::HapticPreset preset);

    engine::Ref<core::PopupState> popupManager;
    HealthBarShake* healthBarShake = nullptr;
    DinoShake* dinoShake = nullptr;
    engine::Ref<PlayerController> playerController;
    engine::Ref<core::StageController> stageController;
    engine::Ref<core::UpdateExp> updateExp;
    engine::Ref<PlayerSpawn> playerSpawn;
    engine::Ref<core::GameManager> gameManager;
    platform::TouchDrag* dragTranslate = nullptr;  // optional drag-to-move input
    engine::SpriteRenderer* sprite = nullptr;
    const engine::Prefab* LevelUpFX_2 = nullptr;
    const engine::Prefab* expTrailFX = nullptr;
    std::uint32_t layerFlipSprite = 0;
    static constexpr std::int32_t defaultValue = 0;
    static constexpr std::int32_t doubleExp = 2;
    static constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float quaternion = 0.f;  // rotation of spawned objects, degrees
    engine::Subscription onAfterRevive_;
    engine::Subscription onAfterLevelUp_;
};

}  // namespace player
