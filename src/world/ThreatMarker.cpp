/*
 * Start finds the sprite and reads the parent enemy's level once; LateUpdate then picks a picture
 * from that level and the player's current one, and sizes the badge from the camera. Scale and
 * position are local to the enemy, so the enemy's own scale has to be divided out.
 */
#include "world/ThreatMarker.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

namespace {
constexpr std::int32_t kGiantPhase = 2;  // GameManager.stackExpCount while the giant walks
const std::string kNothing;
}  // namespace

void ThreatMarker::Start() {
    sprite_ = gameObject().GetComponent<engine::SpriteRenderer>();
    const engine::GameObject* enemy = transform().parent();
    const auto* stats = enemy ? enemy->GetComponent<core::GetEnemyStats>() : nullptr;
    if (stats) enemyLevel_ = stats->EnemyStats().Level;
}

bool ThreatMarker::PlayerIsGiant() const {
    const core::GameManager* run = core::GameManager::Instance;
    return run && run->stackExpCount == kGiantPhase;
}

void ThreatMarker::LateUpdate() {
    if (!sprite_ || !playerStats) return;
    const core::Threat threat = core::ThreatOf(enemyLevel_, playerStats->playerLevel);
    // The giant takes no bites: only what it can eat keeps a badge.
    const bool harmless = threat != core::Threat::Edible && PlayerIsGiant();
    // Set before the camera check, so it stays current without a main camera.
    sprite_->picture = harmless ? kNothing : pictures[static_cast<std::size_t>(threat)];

    const engine::Camera* camera = engine::Camera::main;
    if (!camera) return;
    const float tall = 2.f * camera->orthographicSize * screenShare *
                       sizeByThreat[static_cast<std::size_t>(threat)];
    // Measured against the enemy's own scale, so a scaled enemy keeps the same badge.
    const engine::GameObject* enemy = transform().parent();
    const float outer = enemy ? std::abs(enemy->transform().lossyScale().y) : 1.f;
    if (outer <= 0.f) return;
    // With tall 0.3, a picture of 60 pixels at 100 per unit and outer 2, scale is 0.25, and the
    // badge is drawn 0.6 * 0.25 * 2 = 0.3 units tall.
    const float scale = tall * pixelsPerUnit / picturePixelsTall / outer;
    transform().localScale = {scale, scale};
    // The extra 0.5 lifts the badge's middle by half its height above the gap.
    transform().localPosition = {0.f, headTop + tall * (gapShare + 0.5f) / outer};
}

const std::string& ThreatMarker::shownPicture() const {
    return sprite_ ? sprite_->picture : kNothing;
}

}  // namespace world
