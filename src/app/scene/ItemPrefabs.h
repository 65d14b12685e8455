#pragma once
// The boost item templates: a bubble with the boost's icon, a trigger circle, the drift
// and size rules and the pick-up that opens the kind's offer.
#include <vector>

namespace engine {
struct Prefab;
}
namespace core {
struct PlayerStatsSO;
}

namespace app {

struct GameData;
enum class ItemKind;

/// The template of one kind ("Item_Bomb", "Item_Double", "Item_Stack"). Its instances
/// read `stats` (which must outlive them) and the sizes of `data`, both taken from the
/// latest MakeItemPrefabs call.
[[nodiscard]] const engine::Prefab& ItemPrefab(ItemKind kind);

/// The item spawner's list, one entry per entry of the data's kinds, in order.
[[nodiscard]] std::vector<const engine::Prefab*> MakeItemPrefabs(const GameData& data,
                                                                 core::PlayerStatsSO& stats);

}  // namespace app
