/*
 * Reports the boost items and timer bars in the world and lets a test place an item. Both state
 * fields scan the world's objects at each call and hold nothing between calls. The "spawn" command
 * wraps the one already registered: it handles items itself and passes other requests on, so the
 * order of registration matters.
 */
#include "app/qa/ItemQa.h"

#include <optional>
#include <string>

#include "app/data/GameAssets.h"
#include "app/data/GameData.h"
#include "app/scene/ItemPrefabs.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/QaHooks.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "world/BoostTimeBar.h"
#include "world/ItemMovement.h"

namespace app {

using nlohmann::json;

namespace {
const void* const kOwner = &kOwner;  // these hooks live as long as the protocol

// Ties an item kind to its name in the protocol and to the prefix of its objects' names. Spawning
// and reporting both read this table, so a new kind needs one row here.
struct KindName {
    ItemKind kind;
    const char* name;
    const char* prefab;
};
constexpr KindName kKinds[] = {{ItemKind::Bomb, "bomb", "Item_Bomb"},
                               {ItemKind::Double, "double", "Item_Double"},
                               {ItemKind::Stack, "stack", "Item_Stack"}};

// Compares only the start of the name, so a suffix does no harm: "Item_Bomb_4" is still a bomb.
[[nodiscard]] const char* KindOf(const engine::GameObject& item) {
    for (const KindName& k : kKinds)
        if (item.name().starts_with(k.prefab)) return k.name;
    return "unknown";
}

// An item is recognised by its ItemMovement component, not by its name; one whose name fits no row
// is still listed, as "unknown". Scale is the x component alone.
json ItemsJson(const engine::World& world) {
    json list = json::array();
    for (const auto& o : world.objects()) {
        if (o->destroyed() || !o->activeInHierarchy() || !o->GetComponent<world::ItemMovement>())
            continue;
        const engine::Vec2 p = o->transform().position();
        list.push_back({{"kind", KindOf(*o)},
                        {"position", {p.x, p.y}},
                        {"scale", o->transform().localScale.x}});
    }
    return list;
}

/// The first timer bar of that boost, shown or not.
[[nodiscard]] const world::BoostTimeBar* FindBar(const engine::World& world,
                                                 world::BoostTimeBar::Boost boost) {
    for (const auto& o : world.objects()) {
        if (o->destroyed()) continue;
        // Goes through the components directly, with no test for activity, so a hidden bar is
        // found as well and BarJson can report it as not shown.
        for (const auto& c : o->components())
            if (const auto* bar = dynamic_cast<const world::BoostTimeBar*>(c.get());
                bar && bar->boost == boost)
                return bar;
    }
    return nullptr;
}

// Null means there is no such bar or it has no image, which differs from a bar with a fill of 0.
json BarJson(const world::BoostTimeBar* bar) {
    if (!bar || !bar->image) return nullptr;
    return {{"fill", bar->image->fillAmount}, {"shown", bar->gameObject().activeInHierarchy()}};
}

json TimersJson(const engine::World& world) {
    using Boost = world::BoostTimeBar::Boost;
    return {{"double", BarJson(FindBar(world, Boost::DoubleExp))},
            {"stack", BarJson(FindBar(world, Boost::StackExp))}};
}

[[nodiscard]] const json& Field(const json& request, const char* name) {
    if (!request.contains(name)) throw engine::QaError(std::string("missing field '") + name + "'");
    return request.at(name);
}

[[nodiscard]] float Number(const json& request, const char* name) {
    const json& v = Field(request, name);
    if (!v.is_number()) throw engine::QaError(std::string("field '") + name + "' must be a number");
    return v.get<float>();
}

json SpawnItem(engine::World& world, const GameData& data, const json& request) {
    const json& kind = Field(request, "kind");
    std::optional<ItemKind> picked;
    // A kind that is not a text equals none of the names, so it ends in the same error as an
    // unknown word.
    for (const KindName& k : kKinds)
        if (kind == k.name) picked = k.kind;
    if (!picked) throw engine::QaError("field 'kind' must be \"bomb\", \"double\" or \"stack\"");
    const engine::Vec2 at{Number(request, "x"), Number(request, "y")};
    // The templates read this run's data.
    (void)MakeItemPrefabs(world.resources(), data, SharedPlayerStats());
    // Looked up after the templates have been made above, so that it finds those built from this
    // run's data.
    const engine::Prefab* prefab = ItemPrefab(world.resources(), *picked);
    if (!prefab) throw engine::QaError("there is no item template");
    engine::GameObject& item = world.pool().Spawn(*prefab, at, 0.f);
    return {{"ok", true}, {"name", item.name()}};
}
}  // namespace

void RegisterItemQa(engine::QaHooks& hooks, engine::World& world, const GameData& data) {
    hooks.AddStateField("items", kOwner, [&world] { return ItemsJson(world); });
    hooks.AddStateField("timers", kOwner, [&world] { return TimersJson(world); });
    const engine::QaHooks::CommandFn* found = hooks.FindCommand("spawn");
    // Copied before the same name is registered again below, so the new handler does not rely on
    // the entry that found points to.
    engine::QaHooks::CommandFn earlier = found ? *found : engine::QaHooks::CommandFn{};
    hooks.AddCommand("spawn", kOwner, [&world, &data, earlier](const json& r) {
        if (r.contains("what") && r.at("what") == "item") return SpawnItem(world, data, r);
        // A request for an enemy, or one without "what", goes to the earlier handler, whose own
        // checks and errors then apply.
        if (earlier) return earlier(r);
        throw engine::QaError("field 'what' must be \"item\"");
    });
}

}  // namespace app
