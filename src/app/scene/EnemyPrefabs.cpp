#include "app/scene/EnemyPrefabs.h"

#include <string>

#include "app/data/GameAssets.h"
#include "app/data/GameData.h"
#include "app/content/art/ThreatArt.h"
#include "app/scene/FigureTop.h"
#include "core/GetEnemyStats.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "world/EnemyController.h"
#include "world/EnemyMovement.h"
#include "world/ThreatMarker.h"

namespace app {

namespace {
constexpr float kPicturePixels = 320.f;  // dinosaur pictures are square
constexpr float kPixelsPerUnit = 100.f;
constexpr int kEnemySortingOrder = 10;
// Over every enemy, under the player's dinosaur and its hearts.
constexpr int kThreatSortingOrder = 34;
constexpr float kThreatScreenShare = 0.034f;  // badge height, of the visible height

void BuildThreatMarker(engine::GameObject& enemy, const std::string& picture, float scale) {
    engine::GameObject& badge = enemy.world().CreateObject("Threat", &enemy);
    auto& sprite = badge.AddComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = kThreatSortingOrder;
    sprite.pixelsPerUnit = kPixelsPerUnit;
    auto& marker = badge.AddComponent<world::ThreatMarker>();
    marker.playerStats = &SharedPlayerStats();
    for (std::size_t t = 0; t < marker.pictures.size(); ++t) marker.pictures[t] = kThreatPictures[t];
    marker.picturePixelsTall = static_cast<float>(kThreatBadgePx);
    marker.pixelsPerUnit = kPixelsPerUnit;
    marker.screenShare = kThreatScreenShare;
    // The picture is centred on the enemy: its figure starts this far above the middle.
    marker.headTop =
        (kPicturePixels * 0.5f - static_cast<float>(FigureTopPx(picture))) / kPixelsPerUnit * scale;
}

void BuildEnemy(engine::GameObject& o, const GameData& data, int level,
                const engine::Prefab* self) {
    const std::size_t i = static_cast<std::size_t>(level);
    o.tag = "Enemy";
    o.layer = engine::layers::kEnemy;
    // A body of its own, so that it meets the static walls as well as the player.
    o.AddComponent<engine::Rigidbody2D>();
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = data.players[i].collider;
    o.AddComponent<core::GetEnemyStats>(&data.enemies[i]);
    o.AddComponent<world::EnemyController>().kind = self;
    engine::GameObject& dino = o.world().CreateObject("Dino", &o);
    const float scale = data.players[i].height / (kPicturePixels / kPixelsPerUnit);
    // Drawn facing right; an enemy from the right half travels left, so it is flipped here
    // and mirrored back by its movement when it comes from the left.
    dino.transform().localScale = {-scale, scale};
    auto& sprite = dino.AddComponent<engine::SpriteRenderer>();
    sprite.picture = "dino_" + std::to_string(level);
    sprite.sortingOrder = kEnemySortingOrder + level;
    o.AddComponent<world::EnemyMovement>();
    BuildThreatMarker(o, sprite.picture, scale);
}
}  // namespace

std::vector<const engine::Prefab*> MakeEnemyPrefabs(engine::Resources& resources,
                                                    const GameData& data) {
    std::vector<const engine::Prefab*> list;
    for (int level = 0; level < core::kLevelCount; ++level) {
        engine::Prefab& p = resources.Define("Enemy_" + std::to_string(level));
        p.build = [&data, level, self = &p](engine::GameObject& o) {
            BuildEnemy(o, data, level, self);
        };
        list.push_back(&p);
    }
    return list;
}

}  // namespace app
