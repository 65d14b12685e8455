#pragma once
// The figures of a set of runs that share a data file and a strategy: the numbers of the
// report's table and the series of its charts.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/RunRecord.h"

namespace app::simulate {

using autoplay::RunRecord;

/// The middle and the quartiles of some values (all 0 when there are none).
struct Spread {
    double q1 = 0.0, median = 0.0, q3 = 0.0;
    std::size_t count = 0;
};
[[nodiscard]] Spread SpreadOf(std::vector<double> values);
[[nodiscard]] double Mean(const std::vector<double>& values);

/// Mean counts on screen at one level (or in one stretch of time), over the samples taken
/// there outside giant phases.
struct OnScreen {
    double edible = 0.0;  // the player's level or below
    double bigger = 0.0;  // one level or more above
    double plus1 = 0.0, plus2 = 0.0, plus3 = 0.0;  // +1, +2, and +3 or more
    std::size_t samples = 0;
};

struct LevelFigures {
    Spread secondsAt;   // game seconds spent at the level, by run that passed through it
    OnScreen onScreen;  // while at the level
    std::size_t runsReached = 0;
};

struct Group {
    std::string data;
    std::string strategy;
    std::vector<const RunRecord*> runs;

    std::size_t wins = 0, deaths = 0, unfinished = 0;
    Spread winSeconds, deathSeconds, endSeconds, winRealSeconds;
    Spread firstGrowthSeconds;  // first level-up after play began
    Spread expPerMinute, rank, waves, itemsMet, itemsTaken;
    std::array<std::int32_t, 3> hitsByGap{};
    double deathsPerRun = 0.0, revivesPerRun = 0.0;
    std::map<std::string, std::int32_t> offersShown, offersTaken, adsShown;
    std::array<LevelFigures, autoplay::kLevels> levels{};
    std::int32_t topLevel = 0;  // of the mode most of its runs played (13 normal, 18 hard)

    /// Level over time: quartiles across runs every kTimeStep seconds; a run that ended
    /// keeps its last level.
    std::vector<double> times;
    std::vector<Spread> levelAt;
    /// Enemies on screen over time, in stretches of kScreenStep seconds.
    std::vector<double> screenTimes;
    std::vector<OnScreen> screenAt;

    /// "strategy", or "data / strategy" when runs of several data files are compared.
    [[nodiscard]] std::string Label() const;
    bool compared = false;  // set when the runs come from more than one data file
};

inline constexpr double kTimeStep = 5.0;
inline constexpr double kScreenStep = 15.0;

/// Runs grouped by data file, then strategy, in the order first met.
[[nodiscard]] std::vector<Group> MakeGroups(const std::vector<RunRecord>& runs);

}  // namespace app::simulate
