#include "app/scene/EnemyPrefabs.h"

#include <array>
#include <string>

#include "app/GameData.h"
#include "core/GetEnemyStats.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "world/EnemyController.h"
#include "world/EnemyMovement.h"

namespace app {

namespace {
constexpr float kPicturePixels = 320.f;  // dinosaur pictures are square
constexpr float kPixelsPerUnit = 100.f;
constexpr int kEnemySortingOrder = 10;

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
}
}  // namespace

const std::vector<const engine::Prefab*>& MakeEnemyPrefabs(const GameData& data) {
    static std::array<engine::Prefab, 19> prefabs;
    static std::vector<const engine::Prefab*> list;
    if (!list.empty()) return list;
    for (int level = 0; level < static_cast<int>(prefabs.size()); ++level) {
        engine::Prefab& p = prefabs[static_cast<std::size_t>(level)];
        p.name = "Enemy_" + std::to_string(level);
        p.build = [&data, level, self = &p](engine::GameObject& o) {
            BuildEnemy(o, data, level, self);
        };
        list.push_back(&p);
    }
    return list;
}

}  // namespace app
