// Lifecycle, the per-frame order, contact dispatch, the player swap, and the steering
// lock and facing steps of the player object.
#include "player/PlayerManager.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/PopupState.h"
#include "core/StageController.h"
#include "core/UpdateExp.h"
#include "core/RunMode.h"
#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Operations.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/audio/AudioManager.h"
#include "platform/packages/TouchDrag.h"
#include "player/DinoShake.h"
#include "player/HealthBarShake.h"
#include "player/PlayerController.h"
#include "player/PlayerSpawn.h"

namespace player {

void PlayerManager::Awake() {
    engine::ExpectSetting(playerStats, "a player needs the shared player record");
    FetchRunReferences();
    // Unlike the scene's single instances, every player object keeps its component; the
    // newest one is the instance (and the one last switched on, see OnEnable).
    Instance = this;
}

void PlayerManager::FetchRunReferences() {
    stageController = core::StageController::Instance;
    updateExp = core::UpdateExp::Instance;
    playerSpawn = PlayerSpawn::Instance;
    gameManager = core::GameManager::Instance;
    popupManager = core::PopupState::Instance;
}

void PlayerManager::Start() {
    layerFlipSprite = engine::LayerMask("FlipWall");
    FindParts();
    // A giant starts mid-phase: its first physics step comes before the phase machine's
    // next frame, and must not eat (and fill the EXP bar) like a normal player.
    isPlaying = gameManager == nullptr || gameManager->stackExpCount == 0;
    LevelUpFX_2 = world().resources().Load("Fx_levelup");
    expTrailFX = world().resources().Load("Fx_lightball");
    PlaySound(platform::Sound::Dino_Appear);
}

void PlayerManager::FindParts() {
    playerController = gameObject().GetComponent<PlayerController>();
    healthBarShake = gameObject().GetComponentInChildren<HealthBarShake>();
    dinoShake = gameObject().GetComponentInChildren<DinoShake>();
    // The dinosaur's picture is the one that shakes; other child sprites (glow, health
    // pips) are not the dinosaur.
    if (dinoShake) sprite = dinoShake->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    boxCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    dragTranslate = gameObject().GetComponent<platform::TouchDrag>();
}

void PlayerManager::OnEnable() {
    FetchRunReferences();
    // Whatever comes on stage (a level-up, a breakthrough, the giant and its restore, a
    // revive) is the player the game and the QA state follow, also a pooled one.
    Instance = this;
    if (!Ready())
        engine::log::Error("Player: '" + gameObject().name() +
                           "' is missing the run controllers or the shared player record");
    // Arriving by a swap clears the lock, and the new object starts touchable, even when
    // it left the last time in the middle of a level-up or a protection.
    isLevelUp = false;
    SetColliderOn(true);
    onAfterRevive_ =
        engine::Subscription(core::PopupState::OnAfterRevive, [this] { DelayReviveButton(); });
    onAfterLevelUp_ =
        engine::Subscription(core::PopupState::OnAfterLevelUp, [this] { DelayReviveButton(); });
    RegisterOperations();
}

void PlayerManager::RegisterOperations() {
    // Only the active player object answers the scene's bindings.
    engine::Operations& ops = world().operations();
    ops.Register("PlayerManager.IsLevelUpSetBool", this, [this] { IsLevelUpSetBool(); });
    ops.Register("PlayerManager.FinishGame", this, [this] { FinishGame(); });
    ops.Register("PlayerManager.boolFinishGame", this, [this] { boolFinishGame(); });
}

void PlayerManager::OnDisable() {
    onAfterRevive_.Reset();
    onAfterLevelUp_.Reset();
    world().operations().UnregisterOwner(this);
}

void PlayerManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PlayerManager::Update() {
    if (!Ready()) return;
    // Fixed order. A step that swaps this object out or removes it ends the frame's steps
    // here: the rest belong to the player object now on stage.
    using Step = void (PlayerManager::*)();
    static constexpr Step kSteps[] = {
        &PlayerManager::RemoveOnBackToMenu, &PlayerManager::BreakThrough,
        &PlayerManager::DontBreakThrough,   &PlayerManager::RemoveOnGameOver,
        &PlayerManager::RestrictedMoving,   &PlayerManager::FlipPlayer,
        &PlayerManager::StackExpMachine,
    };
    for (const Step step : kSteps) {
        if (!OnStage()) return;
        (this->*step)();
    }
}

void PlayerManager::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Ready()) return;
    ColliderBehaviour(other);
    StackExpBuff(other);
}

void PlayerManager::IsLevelUpSetBool() {
    if (gameManager && !gameManager->isLevelUp) isLevelUp = false;
}

void PlayerManager::SwapTo(std::int32_t level) {
    const engine::Vec2 position = transform().position();
    world().pool().Return(gameObject());
    SpawnLevel(level, position);
}

void PlayerManager::SpawnLevel(std::int32_t level, engine::Vec2 position) const {
    const auto& list = playerSpawn->spawnList;
    // Past the last level (19, after the hard mode's final level-up) nothing comes: the
    // win check ends the run.
    if (level < 0 || static_cast<std::size_t>(level) >= list.size() || !list[level]) return;
    world().pool().Spawn(*list[level], position, quaternion);
}

void PlayerManager::SpawnLevelUpFx(engine::Vec2 position) const {
    if (LevelUpFX_2) world().Instantiate(*LevelUpFX_2, position);
}

void PlayerManager::RestrictedMoving() {
    if (dragTranslate) dragTranslate->SetTouchInput(!popupManager->isPopupShow);
}

void PlayerManager::FlipPlayer() {
    if (!sprite) return;
    const engine::Vec2 position = transform().position();
    const engine::Vec2 right = engine::Vec2{1.f, 0.f}.Rotated(transform().rotation());
    // A probe of no real length: is the player standing inside a side wall?
    if (!world().physics().Raycast(position, right, epsilon, layerFlipSprite)) return;
    sprite->flipX = position.x > 0.f;
}

bool PlayerManager::Ready() const {
    return playerStats && gameManager && stageController && updateExp && playerSpawn &&
           popupManager;
}

bool PlayerManager::OnStage() const {
    return !gameObject().destroyed() && gameObject().activeInHierarchy();
}

const core::GetEnemyStats* PlayerManager::EnemyOf(const engine::Collider2D& other) const {
    const engine::GameObject& object = other.gameObject();
    if (!object.CompareTag("Enemy")) return nullptr;
    const auto* stats = object.GetComponent<core::GetEnemyStats>();
    if (!stats)
        engine::log::Warning("Player: enemy '" + object.name() + "' carries no enemy stats");
    return stats;
}

std::int32_t PlayerManager::ModeTopLevel() const {
    return core::ModeTopLevel(gameManager->Mode).value_or(std::numeric_limits<std::int32_t>::max());
}

std::int32_t PlayerManager::CapToMode(std::int32_t level, bool& capped) const {
    const std::int32_t top = ModeTopLevel();
    capped = level > top;
    return std::min(level, top);
}

void PlayerManager::PlaySound(platform::Sound cue) {
    if (auto* audio = platform::AudioManager::Instance()) audio->PlaySound(cue);
}

void PlayerManager::PlayHaptic(platform::HapticPreset preset) {
    if (auto* haptics = platform::Haptics::Instance()) haptics->Play(preset);
}

}  // namespace player
