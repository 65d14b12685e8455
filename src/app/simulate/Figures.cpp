/*
 * Boils recorded runs down to statistics per group. MakeGroups sorts the runs by data file and
 * strategy, then fills each group: totals, spreads over its runs, figures per level, and series
 * over time. The totals must come before the series, which cap the level at the topLevel found
 * there. Spreads go through SpreadOf, while on-screen counts are summed by Add and then divided by
 * Average.
 */
#include "app/simulate/Figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/RunMode.h"

namespace app::simulate {

namespace {
using autoplay::kGapReach;
using autoplay::Sample;


// Interpolates between neighbours: for 10, 20, 30, 40 and q 0.25, `at` is 0.75, giving 10 + 10 *
// 0.75 = 17.5. The values must be sorted and not empty, as size() - 1 would wrap round.
double Quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(at));
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

/// Sums of a sample's counts, to be divided by the number of samples.
void Add(OnScreen& to, const Sample& s) {
    // Index 0 holds the gap -kGapReach, hence the shift. A gap of 1 adds to both bigger and plus1,
    // so bigger is the sum of the three plus fields.
    for (int gap = -kGapReach; gap <= kGapReach; ++gap) {
        const double n = s.onScreen[static_cast<std::size_t>(gap + kGapReach)];
        if (gap <= 0) to.edible += n;
        else to.bigger += n;
        if (gap == 1) to.plus1 += n;
        if (gap == 2) to.plus2 += n;
        if (gap >= 3) to.plus3 += n;
    }
    to.samples += 1;
}

// Divides in place, so it must run once, after the last Add; without samples the zeros stay.
void Average(OnScreen& o) {
    if (o.samples == 0) return;
    const auto n = static_cast<double>(o.samples);
    for (double* v : {&o.edible, &o.bigger, &o.plus1, &o.plus2, &o.plus3}) *v /= n;
}

// A run for which `value` returns nothing is left out, so the count can be smaller than the group.
Spread SpreadOfRuns(const std::vector<const RunRecord*>& runs, auto&& value) {
    std::vector<double> values;
    for (const RunRecord* r : runs)
        if (const auto v = value(*r); v) values.push_back(*v);
    return SpreadOf(std::move(values));
}

/// The run's level at a moment of play (its start level before, its last level after).
double LevelAt(const RunRecord& r, double t) {
    double level = r.startLevel;
    // A negative time marks a level not reached. With start level 1 and levels 2 and 3 both
    // reached at 30, the answer is 1 at 20 and 3 at 40.
    for (std::size_t l = 0; l < r.levelTimes.size(); ++l)
        if (r.levelTimes[l] >= 0.0 && r.levelTimes[l] <= t) level = std::max(level, double(l));
    return level;
}

void FillLevels(Group& g) {
    std::array<std::vector<double>, autoplay::kLevels> seconds;
    for (const RunRecord* r : g.runs) {
        // The last entry serves only as the end of the level before it. levelTimes may have at
        // most kLevels + 1 entries, or l would run past the arrays.
        for (std::size_t l = 0; l + 1 < r->levelTimes.size(); ++l) {
            const double from = r->levelTimes[l], to = r->levelTimes[l + 1];
            if (from >= 0.0) g.levels[l].runsReached += 1;
            // A level skipped by a breakthrough or a payout has no time of its own.
            if (from >= 0.0 && to > from) seconds[l].push_back(to - from);
        }
        for (const Sample& s : r->samples)
            if (!s.giant && s.level >= 0 && s.level < autoplay::kLevels)
                Add(g.levels[static_cast<std::size_t>(s.level)].onScreen, s);
    }
    for (std::size_t l = 0; l < g.levels.size(); ++l) {
        g.levels[l].secondsAt = SpreadOf(seconds[l]);
        Average(g.levels[l].onScreen);
    }
}

void FillSeries(Group& g) {
    double last = 0.0;
    for (const RunRecord* r : g.runs) last = std::max(last, r->endTime);
    // The extra step gives a point at or after the end: a longest run of 12 seconds gives 0, 5, 10
    // and 15.
    for (double t = 0.0; t <= last + kTimeStep; t += kTimeStep) {
        std::vector<double> levels;
        // A won run has completed its top level; it shows as that level.
        for (const RunRecord* r : g.runs) levels.push_back(std::min(LevelAt(*r, t), double(g.topLevel)));
        g.times.push_back(t);
        g.levelAt.push_back(SpreadOf(levels));
    }
    // A longest run of 40 seconds gives 40 / 15, cut to 2, plus 1: three stretches centred on 7.5,
    // 22.5 and 37.5. Samples later than these count in the last one.
    const auto bins = static_cast<std::size_t>(last / kScreenStep) + 1;
    g.screenAt.assign(bins, {});
    for (std::size_t i = 0; i < bins; ++i) g.screenTimes.push_back((double(i) + 0.5) * kScreenStep);
    for (const RunRecord* r : g.runs)
        for (const Sample& s : r->samples)
            if (!s.giant) Add(g.screenAt[std::min(bins - 1, std::size_t(s.time / kScreenStep))], s);
    for (OnScreen& o : g.screenAt) Average(o);
}

void FillTotals(Group& g) {
    std::size_t hard = 0;
    double deaths = 0.0, revives = 0.0;
    for (const RunRecord* r : g.runs) {
        if (r->outcome == "win") ++g.wins;
        else if (r->outcome == "death") ++g.deaths;
        else ++g.unfinished;
        if (core::IsMode(r->mode, core::RunMode::Hard)) ++hard;
        deaths += r->deaths;
        revives += r->revives;
        for (std::size_t i = 0; i < g.hitsByGap.size(); ++i) g.hitsByGap[i] += r->hitsByGap[i];
        for (const auto& [k, n] : r->offersShown) g.offersShown[k] += n;
        for (const auto& [k, n] : r->offersTaken) g.offersTaken[k] += n;
        for (const auto& [k, n] : r->adsShown) g.adsShown[k] += n;
    }
    const double n = std::max<double>(1.0, double(g.runs.size()));
    g.deathsPerRun = deaths / n;
    g.revivesPerRun = revives / n;
    // Hard needs a strict majority: 2 hard runs of 4 still give the normal top level.
    g.topLevel = 2 * hard > g.runs.size() ? core::kHardTopLevel : core::kNormalTopLevel;
}

void FillSpreads(Group& g) {
    using Opt = std::optional<double>;
    g.winSeconds = SpreadOfRuns(g.runs, [](const RunRecord& r) {
        return r.outcome == "win" ? Opt(r.endTime) : std::nullopt;
    });
    g.winRealSeconds = SpreadOfRuns(g.runs, [](const RunRecord& r) {
        return r.outcome == "win" ? Opt(r.endRealTime) : std::nullopt;
    });
    g.deathSeconds = SpreadOfRuns(g.runs, [](const RunRecord& r) {
        return r.outcome == "death" ? Opt(r.endTime) : std::nullopt;
    });
    g.endSeconds = SpreadOfRuns(g.runs, [](const RunRecord& r) { return Opt(r.endTime); });
    // Looks only at the level right after the start, so start level 3 reads levelTimes[4]; a run
    // that never got there is left out.
    g.firstGrowthSeconds = SpreadOfRuns(g.runs, [](const RunRecord& r) -> Opt {
        const auto next = static_cast<std::size_t>(r.startLevel + 1);
        if (next >= r.levelTimes.size() || r.levelTimes[next] < 0.0) return std::nullopt;
        return r.levelTimes[next];
    });
    g.expPerMinute = SpreadOfRuns(g.runs, [](const RunRecord& r) { return Opt(r.ExpPerMinute()); });
    g.rank = SpreadOfRuns(g.runs, [](const RunRecord& r) {
        return r.rank >= 0 ? Opt(r.rank) : std::nullopt;
    });
    g.waves = SpreadOfRuns(g.runs, [](const RunRecord& r) { return Opt(r.waves); });
    g.itemsMet = SpreadOfRuns(g.runs, [](const RunRecord& r) { return Opt(r.itemsMet); });
    g.itemsTaken = SpreadOfRuns(g.runs, [](const RunRecord& r) { return Opt(r.itemsTaken); });
}
}  // namespace

// Works on its own copy, so sorting leaves the caller's order alone. The early return keeps
// Quantile from an empty list; a single value becomes all three figures.
Spread SpreadOf(std::vector<double> values) {
    Spread s;
    s.count = values.size();
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.q1 = Quantile(values, 0.25);
    s.median = Quantile(values, 0.5);
    s.q3 = Quantile(values, 0.75);
    return s;
}

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

std::string Group::Label() const {
    return compared ? data + " / " + strategy : strategy;
}

// The groups point into `runs`, so that vector must outlive them and not be resized. Searching
// from the front and appending keeps the first-met order.
std::vector<Group> MakeGroups(const std::vector<RunRecord>& runs) {
    std::vector<Group> groups;
    for (const RunRecord& r : runs) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.data == r.data && g.strategy == r.strategy;
        });
        if (it == groups.end()) {
            groups.push_back({});
            // push_back may move the groups, so the iterator is taken afresh.
            it = groups.end() - 1;
            it->data = r.data;
            it->strategy = r.strategy;
        }
        it->runs.push_back(&r);
    }
    const bool compared = std::any_of(groups.begin(), groups.end(),
                                      [&](const Group& g) { return g.data != groups.front().data; });
    for (Group& g : groups) {
        g.compared = compared;
        FillTotals(g);
        FillSpreads(g);
        FillLevels(g);
        FillSeries(g);
    }
    return groups;
}

}  // namespace app::simulate
