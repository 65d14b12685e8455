/*
 * Reads the enemy spawner section into a SpawnTable and the layout of the spawn points and walls.
 * ReadSpawner must read the bands first, because ReadBurst turns band names into indexes and
 * ReadEvents checks its own names against them. The links between waves are also given by name and
 * become indexes in a second pass. A failed check throws, with the table already partly replaced.
 */
#include "app/data/SpawnData.h"

#include <string>

#include "app/data/DataReader.h"
#include "core/Records.h"

namespace app {

namespace {
constexpr float kMaxPause = 600.f;            // game seconds
constexpr float kMaxLeadSeconds = 3600.f;     // an event's lead time, game seconds
constexpr std::size_t kMaxSpawnHeights = 16;  // per side
constexpr float kMaxMargin = 5.f;             // half-heights
constexpr std::size_t kMaxRows = 64;          // bands, burst rows or waves
constexpr int kMaxFrames = 600;               // of one burst row
constexpr int kMaxOffset = core::kLevelCount;
constexpr std::string_view kEndOfFrame = "endOfFrame";

world::LevelReach ReachOf(const DataReader& r) {
    const std::string reach = r.String("reach");
    if (reach == "below") return world::LevelReach::Below;
    if (reach == "same") return world::LevelReach::Same;
    if (reach == "above") return world::LevelReach::Above;
    r.Fail(r.PathOf("reach"), "\"below\", \"same\" or \"above\", got \"" + reach + "\"");
}

// For reach "same" the offsets are not read and keep LevelRule's defaults, even if the data gives
// them. maxLevelByMode is optional; when present it must hold exactly three levels.
world::LevelRule ReadLevels(const DataReader& row) {
    const DataReader r = row.Object("levels");
    world::LevelRule rule;
    rule.reach = ReachOf(r);
    if (rule.reach != world::LevelReach::Same) {
        // An offsetMin of 2 requires offsetMax to be 3 or more, and the pair 2 and 3 always draws
        // 2.
        rule.offsetMin = r.Int("offsetMin", 0, kMaxOffset);
        // Integer draws exclude their upper bound, so the range holds at least one value.
        rule.offsetMax = r.Int("offsetMax", rule.offsetMin + 1, kMaxOffset + 1);
    }
    if (r.Has("maxLevelByMode")) {
        const DataReader caps = r.Array("maxLevelByMode", 3, 3);
        rule.maxLevelByMode = world::ModeCaps{caps.IntAt(0, 0, core::kTopLevel),
                                              caps.IntAt(1, 0, core::kTopLevel),
                                              caps.IntAt(2, 0, core::kTopLevel)};
    }
    return rule;
}

// An empty result stands for "endOfFrame". A lead-in of 0 seconds is a separate value, so callers
// must test for presence and not for zero.
std::optional<float> ReadLeadIn(const DataReader& band) {
    if (band.IsString("leadIn")) {
        if (band.String("leadIn") != kEndOfFrame)
            band.Fail(band.PathOf("leadIn"), "game seconds or \"endOfFrame\"");
        return std::nullopt;
    }
    return band.Float("leadIn", 0.f, kMaxPause);
}

void ReadBands(const DataReader& r, world::SpawnTable& t) {
    const DataReader bands = r.Array("bands", 1, kMaxRows);
    t.bands.clear();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const DataReader b = bands.At(i);
        world::SpawnBand band{b.String("name"), ReadLeadIn(b), b.Float("pauseSeconds", 0.f, kMaxPause),
                              b.Float("chance", 0.f, 1.f), ReadLevels(b)};
        // The new band is compared before it is added, so it never meets itself. Unique names are
        // what let BandIndex return the first match.
        for (const world::SpawnBand& other : t.bands)
            if (other.name == band.name) b.Fail(b.PathOf("name"), "a name no other band has");
        t.bands.push_back(std::move(band));
    }
}

int BandIndex(const DataReader& row, const world::SpawnTable& t) {
    const std::string name = row.String("band");
    for (std::size_t i = 0; i < t.bands.size(); ++i)
        if (t.bands[i].name == name) return static_cast<int>(i);
    row.Fail(row.PathOf("band"), "the name of a band in enemySpawner.bands, got \"" + name + "\"");
}

// Expands each row into one BurstStep per frame, so the position in t.burst counts frames. A row
// of 3 frames with a band and one of 2 without give five steps, the last two left as default-made.
// At most 64 rows of 600 frames make 38,400 steps.
void ReadBurst(const DataReader& r, world::SpawnTable& t) {
    const DataReader rows = r.Array("burst", 1, kMaxRows);
    t.burst.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DataReader row = rows.At(i);
        const int frames = row.Int("frames", 1, kMaxFrames);
        // A row without a band is frames that spawn nothing.
        world::BurstStep step;
        // The index holds only while t.bands keeps its order, so the bands must not be sorted or
        // edited afterwards.
        if (row.Has("band")) step = {BandIndex(row, t), ReadLevels(row)};
        t.burst.insert(t.burst.end(), static_cast<std::size_t>(frames), step);
    }
}

void ReadEvents(const DataReader& r, world::SpawnTable& t) {
    const DataReader rows = r.Array("events", 1, kMaxRows);
    t.events.clear();
    std::vector<std::string> next;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DataReader e = rows.At(i);
        // The last member, next, holds 0 until the second loop sets it.
        t.events.push_back({e.String("name"), e.Float("leadSeconds", 0.f, kMaxLeadSeconds),
                            e.String("logLine"), e.String("burst"),
                            e.Float("quietSeconds", 0.f, kMaxPause), 0});
        for (std::size_t j = 0; j + 1 < t.events.size(); ++j)
            if (t.events[j].name == t.events.back().name)
                e.Fail(e.PathOf("name"), "a name no other wave has");
        // Routines are stopped by name: a wave or burst named like a band would go with it.
        for (const world::SpawnBand& band : t.bands)
            if (band.name == t.events.back().name || band.name == t.events.back().burst)
                e.Fail(e.PathOf(band.name == t.events.back().name ? "name" : "burst"),
                       "a name no band has");
        next.push_back(e.String("next"));
    }
    // A wave may name one that comes later in the list, or itself, so links are resolved once all
    // names are known. With waves A, B and C, a next of "C" on A becomes 2.
    for (std::size_t i = 0; i < next.size(); ++i) {
        bool found = false;
        for (std::size_t j = 0; j < t.events.size() && !found; ++j) {
            found = t.events[j].name == next[i];
            if (found) t.events[i].next = static_cast<int>(j);
        }
        if (!found)
            rows.At(i).Fail(rows.At(i).PathOf("next"),
                            "the name of a wave in enemySpawner.events, got \"" + next[i] + "\"");
    }
}
}  // namespace

void ReadSpawner(const DataReader& root, SpawnerData& out) {
    const DataReader r = root.Object("enemySpawner");
    world::SpawnTable& t = out.table;
    t.pickToSpawnSeconds = r.Float("pickToSpawnSeconds", 0.f, kMaxPause);
    t.warningToBurstSeconds = r.Float("warningToBurstSeconds", 0.f, kMaxPause);
    t.warningShownSeconds = r.Float("warningShownSeconds", 0.f, kMaxPause);
    ReadBands(r, t);
    ReadBurst(r, t);
    ReadEvents(r, t);
    const DataReader heights = r.Array("spawnHeights", 1, kMaxSpawnHeights);
    out.spawnHeights.clear();
    for (std::size_t i = 0; i < heights.size(); ++i)
        out.spawnHeights.push_back(heights.FloatAt(i, -1.f, 1.f));
    out.spawnMargin = r.Float("spawnMargin", 0.f, kMaxMargin);
    // Both margins share the limit of 5 and equal values fail, so a spawnMargin of 5 can never
    // pass.
    out.wallMargin = r.Float("wallMargin", 0.f, kMaxMargin);
    // An enemy made at a spawn point must not already touch the wall behind it.
    if (out.wallMargin <= out.spawnMargin)
        r.Fail("enemySpawner.wallMargin", "a number above enemySpawner.spawnMargin");
}

}  // namespace app
