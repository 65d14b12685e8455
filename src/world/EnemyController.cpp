/*
 * Decides when an enemy leaves the arena and which effects it leaves behind. Update polls the
 * run's flags for a return to the menu, a replay, a bomb or a game over, while the trigger
 * callback handles walls and the player. Removal goes through the object pool and, in several
 * cases, also destroys the waiting instances of the same kind.
 */
#include "world/EnemyController.h"

#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/GetPlayerStats.h"
#include "core/PopupState.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/device/Haptics.h"
#include "player/PlayerManager.h"

namespace world {

namespace {
constexpr std::int32_t kSmallBiteLevel = 3;  // up to this level the bite effect is small
constexpr float kSmallBiteScale = 1.f;
constexpr float kLargeBiteScale = 1.75f;
}  // namespace

void EnemyController::OnEnable() {
    gameManager = core::GameManager::Instance;
    popupManager = core::PopupState::Instance;
    GetEnemyStats = gameObject().GetComponent<core::GetEnemyStats>();
    // Read on every activation, since a pooled enemy is enabled again without being created anew.
    if (GetEnemyStats) EnemyLevel = GetEnemyStats->EnemyStats().Level;
}

void EnemyController::Start() {
    deathFX = world().resources().Load("FX_die");
    boomFX = world().resources().Load("Fx_Bomb");
}

void EnemyController::Update() {
    if (!gameManager || !popupManager) return;
    BackToHome();
    // BackToHome may just have returned this enemy; going on would play effects for it or return
    // it a second time.
    if (!gameObject().activeSelf()) return;
    BombFxPlay();
    LeaderboardShow();
    Restart();
}

void EnemyController::ReturnAndClearKind() {
    world().pool().Return(gameObject());
    // Without a kind only this instance is returned.
    if (kind) world().pool().DestroyWaiting(*kind);
}

void EnemyController::BackToHome() {
    if (gameManager->isBackToMenu || popupManager->isReplay) ReturnAndClearKind();
}

void EnemyController::BombFxPlay() {
    if (gameManager->isUsingBomb && boomFX) world().Instantiate(*boomFX, transform().position());
}

void EnemyController::LeaderboardShow() {
    if (gameManager->isGameOver) world().pool().Return(gameObject());
}

void EnemyController::Restart() {
    if (gameManager->isUsingBomb && kind) world().pool().DestroyWaiting(*kind);
}

void EnemyController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (o.CompareTag("Wall")) {
        ReturnAndClearKind();
        return;
    }
    if (!o.CompareTag("Player")) return;
    const auto* stats = o.GetComponent<core::GetPlayerStats>();
    if (!stats || !gameManager) return;
    // Tested before the levels are compared, so during the dead scene a touch removes the enemy
    // without any effect, whoever is bigger.
    if (gameManager->isDeadScene) {
        world().pool().Return(gameObject());
        return;
    }
    // Equal levels count as eaten: a player of level 4 eats an enemy of level 4, while one of
    // level 3 gets only the effect and the enemy stays.
    if (stats->PlayerStats().playerLevel < EnemyLevel) {
        CreateFX();
        return;
    }
    // A player in the middle of growing does not eat: the enemy stays, and the grown
    // player that takes its place a moment later touches it anew and eats it.
    if (const auto* eater = o.GetComponent<player::PlayerManager>(); eater && eater->isLevelUp)
        return;
    ReturnAndClearKind();
    CreateFX();
    if (auto* haptics = platform::Haptics::Instance())
        haptics->Play(platform::HapticPreset::LightImpact);
}

void EnemyController::CreateFX() {
    if (!deathFX) return;
    engine::GameObject& fx = world().Instantiate(*deathFX, transform().position());
    const float s = EnemyLevel <= kSmallBiteLevel ? kSmallBiteScale : kLargeBiteScale;
    fx.transform().localScale = {s, s};
}

}  // namespace world
