#include "app/scene/ItemPrefabs.h"

#include <array>
#include <cmath>
#include <numbers>

#include "app/GameData.h"
#include "app/art/IconArt.h"
#include "app/art/ItemArt.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BomBoostActive.h"
#include "world/DoubleBuffActive.h"
#include "world/ItemMovement.h"
#include "world/StackExpActive.h"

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

struct KindLook {
    ItemKind kind;
    const char* prefabName;
    const char* bubble;
    const char* icon;
};
constexpr std::array<KindLook, 3> kLooks{{
    {ItemKind::Bomb, "Item_Bomb", "item_bubble_bomb", "icon_bomb"},
    {ItemKind::Double, "Item_Double", "item_bubble_double", "icon_x2"},
    {ItemKind::Stack, "Item_Stack", "item_bubble_stack", "icon_plus10"},
}};

struct SceneRefs {
    const GameData* data = nullptr;
    core::PlayerStatsSO* stats = nullptr;
};
SceneRefs& Refs() {
    static SceneRefs refs;
    return refs;
}

/// Makes the bubble breathe; its parent's scale belongs to the item's size rules.
class ItemPulse final : public engine::Component {
  public:
    void Update() override {
        const auto t = static_cast<float>(world().time());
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

void AddPickup(GameObject& o, ItemKind kind) {
    switch (kind) {
        case ItemKind::Bomb:
            o.AddComponent<world::BomBoostActive>();
            return;
        case ItemKind::Double:
            o.AddComponent<world::DoubleBuffActive>();
            return;
        case ItemKind::Stack:
            o.AddComponent<world::StackExpActive>();
            return;
    }
}

void BuildItem(GameObject& o, const KindLook& look, const engine::Prefab* self) {
    const SceneRefs& refs = Refs();
    const ItemData& items = refs.data->items;
    o.transform().localScale = {items.startScale, items.startScale};
    o.layer = engine::layers::kItem;
    o.AddComponent<engine::CircleCollider2D>().radius =
        items.colliderShare * items.worldSize * 0.5f;
    auto& movement = o.AddComponent<world::ItemMovement>();
    movement.playerStatsSO = refs.stats;
    movement.kind = self;
    AddPickup(o, look.kind);
    GameObject& visual = o.world().CreateObject("Visual", &o);
    visual.AddComponent<ItemPulse>();
    AddSprite(visual, "Bubble", look.bubble, kBubbleOrder,
              static_cast<float>(kItemBubblePx) / items.worldSize);
    AddSprite(visual, "Icon", look.icon, kIconOrder,
              static_cast<float>(kIconPx) / (items.worldSize * kIconShare));
}

std::array<engine::Prefab, kLooks.size()>& Prefabs() {
    static std::array<engine::Prefab, kLooks.size()> prefabs = [] {
        std::array<engine::Prefab, kLooks.size()> made;
        for (std::size_t i = 0; i < kLooks.size(); ++i) made[i].name = kLooks[i].prefabName;
        return made;
    }();
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        engine::Prefab& p = prefabs[i];
        if (!p.build)
            p.build = [look = kLooks[i], self = &p](GameObject& o) { BuildItem(o, look, self); };
    }
    return prefabs;
}
}  // namespace

const engine::Prefab& ItemPrefab(ItemKind kind) {
    for (std::size_t i = 0; i < kLooks.size(); ++i)
        if (kLooks[i].kind == kind) return Prefabs()[i];
    return Prefabs().front();
}

std::vector<const engine::Prefab*> MakeItemPrefabs(const GameData& data,
                                                   core::PlayerStatsSO& stats) {
    Refs() = {&data, &stats};
    std::vector<const engine::Prefab*> list;
    for (const ItemKind kind : data.items.kinds) list.push_back(&ItemPrefab(kind));
    return list;
}

}  // namespace app
