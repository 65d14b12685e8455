#pragma once
// The spawn director's table and the enemy path's layout, from the data file's
// "enemySpawner" section (data/README.md).
#include <vector>

#include "world/SpawnTable.h"

namespace app {

class DataReader;

struct SpawnerData {
    world::SpawnTable table;  // the bands, the burst and the event waves
    /// Heights of the spawn points on each side, as shares of the view's half-height
    /// (-1 bottom edge, 1 top edge).
    std::vector<float> spawnHeights;
    /// How far outside the view's side edges the spawn points and the inner faces of the
    /// enemies' walls sit, as shares of the view's half-height (so they keep their place
    /// on screen as the camera zooms out). The walls must sit further out.
    float spawnMargin = 0.f;
    float wallMargin = 0.f;
};

/// Reads root["enemySpawner"]; throws DataError naming the field.
void ReadSpawner(const DataReader& root, SpawnerData& out);

}  // namespace app
