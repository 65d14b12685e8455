#pragma once
// The designer's values for the boost items, from the "items" section of data/game.json.
#include <vector>

#include "engine/Math.h"

namespace app {

class DataReader;

enum class ItemKind { Bomb, Double, Stack };

struct ItemData {
    /// The item spawner's list, in order; a kind listed twice comes twice as often.
    std::vector<ItemKind> kinds{ItemKind::Bomb, ItemKind::Double, ItemKind::Stack};
    float startScale = 0.16f;    // an item's scale until the player reaches level 5
    float worldSize = 5.f;       // the item's drawn diameter at scale 1, world units
    float colliderShare = 0.9f;  // trigger radius as a share of the drawn radius
    /// Spawn points as shares of the view's half-width and half-height from its centre,
    /// so they stay just outside the view's edges at every zoom.
    std::vector<engine::Vec2> spawnPoints{{-1.12f, 0.f}, {1.12f, 0.f}};
    /// The bomb area: a circle round the player, radius as a share of the view's
    /// half-height.
    float bombAreaShare = 0.75f;
};

/// Reads `items` from the top of the data file into `data`; throws DataError naming the
/// field when a value is missing or out of range.
void ReadItems(const DataReader& root, ItemData& data);

}  // namespace app
