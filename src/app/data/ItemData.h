#pragma once
// The designer's values for the boost items, from the "items" section of data/game.json.
#include <vector>

#include "engine/Math.h"

namespace app {

class DataReader;

enum class ItemKind { Bomb, Double, Stack };

struct ItemData {
    /// The item spawner's list, in order; a kind listed twice comes twice as often.
    std::vector<ItemKind> kinds;
    float startScale = 0.f;     // an item's scale until the player reaches midSizeLevel
    float midScale = 0.f;       // from midSizeLevel on
    float bigScale = 0.f;       // from bigSizeLevel on
    int midSizeLevel = 0;
    int bigSizeLevel = 0;
    float travelSpeed = 0.f;    // world units per game second
    float worldSize = 0.f;      // the item's drawn diameter at scale 1, world units
    float colliderShare = 0.f;  // trigger radius as a share of the drawn radius
    /// Whole game seconds from play's start to the first item, and between items, each
    /// drawn from [min, max).
    int firstSpawnMinSeconds = 0;
    int firstSpawnMaxSeconds = 0;
    int repeatMinSeconds = 0;
    int repeatMaxSeconds = 0;
    /// Spawn points as shares of the view's half-width and half-height from its centre,
    /// so they stay just outside the view's edges at every zoom.
    std::vector<engine::Vec2> spawnPoints;
    /// The bomb area: a circle round the player, radius as a share of the view's
    /// half-height.
    float bombAreaShare = 0.f;
};

/// Reads `items` from the top of the data file into `data`; throws DataError naming the
/// field when a value is missing or out of range.
void ReadItems(const DataReader& root, ItemData& data);

}  // namespace app
