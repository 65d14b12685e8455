#pragma once
// The spawn director's table: the level bands, the burst's steps and the event waves, as
// the data file's "enemySpawner" section gives them (data/README.md).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace world {

/// Where a row's level lies from the player's.
enum class LevelReach : std::uint8_t { Below, Same, Above };

/// The highest level a row may spawn in each mode, indexed by mode value - 1 (opening,
/// normal, hard). A row without caps does not look at the mode.
using ModeCaps = std::array<std::int32_t, 3>;

/// The levels a row asks for: the player's level, or an offset below or above it drawn
/// from [offsetMin, offsetMax) (integer draws exclude their upper bound).
struct LevelRule {
    LevelReach reach = LevelReach::Same;
    std::int32_t offsetMin = 0;
    std::int32_t offsetMax = 0;
    std::optional<ModeCaps> maxLevelByMode;
};

/// One band: a routine that repeats for ever: lead-in, pick a spawn point, the pick's
/// wait, a chance roll and one enemy, then its pause.
struct SpawnBand {
    std::string name;                    // its routine's name
    std::optional<float> leadInSeconds;  // game seconds; none: the end of the frame
    float pauseSeconds = 0.f;            // game seconds after its spawn step
    float chance = 0.f;                  // 0..1: a roll at or below it spawns
    LevelRule levels;
};

/// One frame of a burst: a fresh point from a band's points and one enemy by `levels`
/// (no roll); `band` < 0 is a frame that spawns nothing.
struct BurstStep {
    int band = -1;  // index into the bands
    LevelRule levels;
};

/// One event wave: after its lead time the bands fall silent, the warning sign shows and
/// a burst runs; after its quiet gap the bands restart and the next wave begins.
struct EventWave {
    std::string name;  // its routine's name
    float leadSeconds = 0.f;
    std::string logLine;
    std::string burst;  // the burst routine's name
    float quietSeconds = 0.f;
    int next = 0;  // index of the wave that follows (itself for the last)
};

struct SpawnTable {
    std::vector<SpawnBand> bands;      // in the order SpawnRepeating starts them
    std::vector<BurstStep> burst;      // one a frame
    std::vector<EventWave> events;     // the first starts the chain
    float pickToSpawnSeconds = 0.f;    // a band's wait between its pick and its spawn
    float warningToBurstSeconds = 0.f; // from the sign to the burst
    float warningShownSeconds = 0.f;   // the sign stays this long after the burst starts

    /// The burst routines' names, each once, in the order the waves first use them.
    [[nodiscard]] std::vector<std::string> BurstNames() const {
        std::vector<std::string> names;
        for (const EventWave& e : events) {
            bool known = false;
            for (const std::string& n : names) known = known || n == e.burst;
            if (!known) names.push_back(e.burst);
        }
        return names;
    }
};

}  // namespace world
