#pragma once
// The boost item templates: a bubble with the boost's icon, a trigger circle, the drift
// and size rules and the pick-up that opens the kind's offer.
#include <vector>

namespace engine {
class Resources;
struct Prefab;
}
namespace core {
struct PlayerStatsSO;
}

namespace app {

struct GameData;
enum class ItemKind;

/// Registers the template of every kind ("Item_Bomb", "Item_Double", "Item_Stack") in the
/// world's `resources` and returns the item spawner's list, one entry per entry of the
/// data's kinds, in order. Every call registers them again in place (they keep their
/// addresses): the instances built from then on read this call's `stats` and the sizes of
/// its `data`, which must outlive them.
[[nodiscard]] std::vector<const engine::Prefab*> MakeItemPrefabs(engine::Resources& resources,
                                                                 const GameData& data,
                                                                 core::PlayerStatsSO& stats);

/// The registered template of one kind; null (and a warning) before MakeItemPrefabs.
[[nodiscard]] const engine::Prefab* ItemPrefab(const engine::Resources& resources, ItemKind kind);

}  // namespace app
