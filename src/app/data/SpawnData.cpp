#include "app/data/SpawnData.h"

#include "app/data/DataReader.h"

namespace app {

namespace {
constexpr float kMaxPause = 600.f;            // game seconds
constexpr std::size_t kMaxSpawnHeights = 16;  // per side
constexpr float kMaxMargin = 5.f;             // half-heights
}  // namespace

void ReadSpawner(const DataReader& root, SpawnerData& out) {
    const DataReader r = root.Object("enemySpawner");
    for (std::size_t i = 0; i < out.repeat.size(); ++i) {
        out.repeat[i] = r.Float(SpawnerData::kRepeatFields[i], 0.f, kMaxPause);
        out.rate[i] = r.Float(SpawnerData::kRateFields[i], 0.f, 1.f);
    }
    const DataReader heights = r.Array("spawnHeights", 1, kMaxSpawnHeights);
    out.spawnHeights.clear();
    for (std::size_t i = 0; i < heights.size(); ++i)
        out.spawnHeights.push_back(heights.FloatAt(i, -1.f, 1.f));
    out.spawnMargin = r.Float("spawnMargin", 0.f, kMaxMargin);
    out.wallMargin = r.Float("wallMargin", 0.f, kMaxMargin);
    // An enemy made at a spawn point must not already touch the wall behind it.
    if (out.wallMargin <= out.spawnMargin)
        r.Fail("enemySpawner.wallMargin", "a number above enemySpawner.spawnMargin");
}

}  // namespace app
