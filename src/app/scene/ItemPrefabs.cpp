/*
 * Registers one template per item kind and hands them out in the order the game data lists the
 * kinds. Each template holds a build function that later puts together an instance: a root with
 * collider, movement and pickup, and below it a pulsing child with the bubble and icon sprites.
 * The table of looks ties a kind to its names, pictures and offer.
 */
#include "app/scene/ItemPrefabs.h"

#include <array>
#include <cmath>
#include <numbers>

#include "app/data/GameData.h"
#include "app/content/art/IconArt.h"
#include "app/content/art/ItemArt.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "world/ItemMovement.h"
#include "world/ItemPickup.h"

namespace app {

namespace {
using engine::GameObject;

// Below every dinosaur (they start at 10), above the background.
constexpr int kBubbleOrder = 6;
constexpr int kIconOrder = 7;
constexpr float kIconShare = 0.5f;  // the icon's width as a share of the bubble picture
// A slow breathing pulse in game time, so it stands still with the world.
constexpr float kPulseSeconds = 1.2f;
constexpr float kPulseAmount = 0.06f;
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

using Offer = world::ItemPickup::Offer;
struct KindLook {
    ItemKind kind;
    const char* prefabName;
    const char* bubble;
    const char* icon;
    Offer offer;
};
// A new kind needs a row here; without one LookOf falls back to the first row.
constexpr std::array<KindLook, 3> kLooks{{
    {ItemKind::Bomb, "Item_Bomb", "item_bubble_bomb", "icon_bomb", Offer::Bomb},
    {ItemKind::Double, "Item_Double", "item_bubble_double", "icon_x2", Offer::Double},
    {ItemKind::Stack, "Item_Stack", "item_bubble_stack", "icon_plus10", Offer::Stack},
}};

/// What the instances are built with: the scene build that registered the templates.
struct SceneRefs {
    const GameData* data = nullptr;
    core::PlayerStatsSO* stats = nullptr;
};

/// Makes the bubble breathe; its parent's scale belongs to the item's size rules.
class ItemPulse final : public engine::Component {
  public:
    void Update() override {
        const auto t = static_cast<float>(world().time());
        // The scale swings between 0.94 and 1.06 once every 1.2 s, peaking 0.3 s into each wave.
        const float s = 1.f + kPulseAmount * std::sin(kTwoPi * t / kPulseSeconds);
        transform().localScale = {s, s};
    }
};

void AddSprite(GameObject& parent, const char* name, const char* picture, int order,
               float pixelsPerUnit) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.picture = picture;
    sprite.sortingOrder = order;
    sprite.pixelsPerUnit = pixelsPerUnit;
}

void BuildItem(GameObject& o, const SceneRefs& refs, const KindLook& look,
               const engine::Prefab* self) {
    const ItemData& items = refs.data->items;
    o.transform().localScale = {items.startScale, items.startScale};
    o.layer = engine::layers::kItem;
    // The share applies to the bubble's half width: a world size of 2 with a share of 0.8 gives a
    // radius of 0.8.
    o.AddComponent<engine::CircleCollider2D>().radius =
        items.colliderShare * items.worldSize * 0.5f;
    auto& movement = o.AddComponent<world::ItemMovement>();
    movement.playerStatsSO = refs.stats;
    // The instance remembers the template it was built from.
    movement.kind = self;
    movement.travelSpeed = items.travelSpeed;
    movement.midScale = items.midScale;
    movement.bigScale = items.bigScale;
    movement.midSizeLevel = items.midSizeLevel;
    movement.bigSizeLevel = items.bigSizeLevel;
    o.AddComponent<world::ItemPickup>().offer = look.offer;
    GameObject& visual = o.world().CreateObject("Visual", &o);
    visual.AddComponent<ItemPulse>();
    // Picture pixels divided by the wanted width give the pixels per unit, so the bubble comes out
    // `worldSize` units wide before scaling. The icon's divisor is half as large, which makes it
    // half as wide.
    AddSprite(visual, "Bubble", look.bubble, kBubbleOrder,
              static_cast<float>(kItemBubblePx) / items.worldSize);
    AddSprite(visual, "Icon", look.icon, kIconOrder,
              static_cast<float>(kIconPx) / (items.worldSize * kIconShare));
}

[[nodiscard]] const KindLook& LookOf(ItemKind kind) {
    for (const KindLook& look : kLooks)
        if (look.kind == kind) return look;
    return kLooks.front();
}
}  // namespace

std::vector<const engine::Prefab*> MakeItemPrefabs(engine::Resources& resources,
                                                   const GameData& data,
                                                   core::PlayerStatsSO& stats) {
    // Only pointers are kept, so the data and the stats must outlive every instance built from
    // these templates.
    const SceneRefs refs{&data, &stats};
    for (const KindLook& look : kLooks) {
        engine::Prefab& p = resources.Define(look.prefabName);
        // The table row and the pointers are copied into the function, which runs long after this
        // loop has ended.
        p.build = [refs, look, self = &p](GameObject& o) { BuildItem(o, refs, look, self); };
    }
    std::vector<const engine::Prefab*> list;
    // The list follows the data, not the table, so a kind listed twice appears twice.
    for (const ItemKind kind : data.items.kinds) list.push_back(ItemPrefab(resources, kind));
    return list;
}

// Looks up by name, so the templates must have been registered first.
const engine::Prefab* ItemPrefab(const engine::Resources& resources, ItemKind kind) {
    return resources.Load(LookOf(kind).prefabName);
}

}  // namespace app
