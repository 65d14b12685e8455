/*
 * Keeps the bomb's circle on the player and in step with the camera's zoom, and makes a blast to
 * match on each enable.
 */
#include "app/scene/BombAreaFollow.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "player/PlayerManager.h"

namespace app {

namespace {
constexpr float kBlastRingWidth = 1.8f;  // "Fx_Bomb"'s ring at scale 1, world units
}  // namespace

void BombAreaFollow::OnEnable() {
    // Comes first, since the blast below uses the position and radius set here.
    Follow();
    const engine::Prefab* blast = world().resources().Load("Fx_Bomb");
    if (!blast || !area) return;
    // Diameter over ring width: a radius of 3 gives 6 / 1.8, about 3.33.
    const float scale = 2.f * area->radius / kBlastRingWidth;
    world().Instantiate(*blast, transform().position()).transform().localScale = {scale, scale};
}

void BombAreaFollow::Follow() {
    const player::PlayerManager* player = player::PlayerManager::Instance;
    if (player && player->gameObject().activeInHierarchy())
        transform().SetPosition(player->transform().position());
    if (area && engine::Camera::main)
        area->radius = radiusShare * engine::Camera::main->orthographicSize;
}

}  // namespace app
