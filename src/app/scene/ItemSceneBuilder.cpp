/*
 * Wires the boost items into a game scene whose HUD, game manager and item spawner already exist.
 * BuildItemScene registers the item templates, copies the spawn timings into the spawner, and
 * drops waiting pooled items. It then hands over to three helpers, for the spawn points, the bomb
 * area and the timer bars. Last it sets the operations of the two HUD boost buttons. The spawner,
 * game manager and HUD references are borrowed and filled in place.
 */
#include "app/scene/ItemSceneBuilder.h"

#include <string>

#include "app/data/GameData.h"
#include "app/scene/BombAreaFollow.h"
#include "app/scene/HudBuilder.h"
#include "app/scene/ItemPrefabs.h"
#include "app/scene/ViewEdgePoint.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "world/BomBoost.h"
#include "world/BoostTimeBar.h"
#include "world/ItemController.h"

namespace app {

namespace {
// The points are appended to the spawner's list in the order of the data, and the list is not
// cleared first.
void BuildSpawnPoints(engine::World& world, const ItemData& data, world::ItemController& items) {
    engine::GameObject& root = world.CreateObject("ItemSpawnPoints");
    for (std::size_t i = 0; i < data.spawnPoints.size(); ++i) {
        // Created inactive, so the point has its ViewEdgePoint before it is switched on.
        engine::GameObject& point =
            world.CreateObject("ItemSpawnPoint" + std::to_string(i), &root, false);
        point.AddComponent<ViewEdgePoint>(data.spawnPoints[i]);
        point.SetActive(true);
        items.listSpawnPoint.push_back(&point);
    }
}

void BuildBombArea(engine::GameObject& area, const ItemData& data) {
    area.layer = engine::layers::kBombArea;
    area.AddComponent<engine::Rigidbody2D>();  // enemies carry no body of their own
    auto& circle = area.AddComponent<engine::CircleCollider2D>();
    area.AddComponent<world::BomBoost>();
    auto& follow = area.AddComponent<BombAreaFollow>();
    // The collider sits on the same object as the follower that points at it.
    follow.area = &circle;
    follow.radiusShare = data.bombAreaShare;
}

void BuildTimerBars(core::GameManager& gameManager, const HudRefs& hud) {
    using Boost = world::BoostTimeBar::Boost;
    auto& doubleBar = hud.DoubleExpTimeObj->AddComponent<world::BoostTimeBar>();
    doubleBar.gameManager = &gameManager;
    doubleBar.image = hud.doubleExpTimeFill;
    doubleBar.boost = Boost::DoubleExp;
    auto& stackBar = hud.stackExpTimeObj->AddComponent<world::BoostTimeBar>();
    stackBar.gameManager = &gameManager;
    stackBar.image = hud.stackExpTimeFill;
    stackBar.boost = Boost::StackExp;
}
}  // namespace

void BuildItemScene(engine::World& world, const GameData& data, core::PlayerStatsSO& stats,
                    core::GameManager& gameManager, const HudRefs& hud,
                    world::ItemController& items) {
    // This has to come before the ItemPrefab lookups below, which return null for kinds not yet
    // registered.
    items.itemPrefabs = MakeItemPrefabs(world.resources(), data, stats);
    items.firstSpawnMinSeconds = data.items.firstSpawnMinSeconds;
    items.firstSpawnMaxSeconds = data.items.firstSpawnMaxSeconds;
    items.repeatMinSeconds = data.items.repeatMinSeconds;
    items.repeatMaxSeconds = data.items.repeatMaxSeconds;
    // Pooled items outlive a scene; waiting ones still point at the last run's controllers.
    for (const ItemKind kind : {ItemKind::Bomb, ItemKind::Double, ItemKind::Stack})
        if (const engine::Prefab* prefab = ItemPrefab(world.resources(), kind))
            world.pool().DestroyWaiting(*prefab);
    BuildSpawnPoints(world, data.items, items);
    // The bomb area object is dereferenced unchecked, so the game manager must already hold it.
    BuildBombArea(*gameManager.bomBoostCollide, data.items);
    BuildTimerBars(gameManager, hud);
    // The HUD's boost buttons open the same offers as the items.
    hud.doubleEXPButton->operation = "PopupManager.OpenDoublePopup";
    hud.StackExpButton->operation = "PopupManager.OpenStackPopup";
}

}  // namespace app
