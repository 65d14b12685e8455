/*
 * Writes run records as CSV, either one summary row per run or one row per sample of a single run.
 * Headings and values come from separate loops over the same constants and arrays, so a column
 * added to one has to be added at the same place in the other. Levels are stored from 0 and
 * written from 1.
 */
#include "app/simulate/RunTables.h"

#include <algorithm>
#include <ostream>

#include "app/simulate/SvgChart.h"
#include "core/RunMode.h"

namespace app::simulate {

namespace {
using autoplay::kGapReach;
using autoplay::RunRecord;

// Each name is both a key into the run's maps and part of a heading; its place here sets the
// column order for the shown and the taken counts.
constexpr const char* kOffers[] = {"wheel", "breakthrough", "bomb", "double", "stack", "revive"};
constexpr const char* kAds[] = {"INTER", "REWARDED", "APPOPEN"};

/// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string Field(const std::string& text) {
    // Most text passes unchanged. Otherwise the whole field is quoted and inner quotes are
    // doubled: 5" x, y becomes "5"" x, y".
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// An offer or ad that never came up has no entry in the map and counts as 0.
std::int32_t CountOf(const std::map<std::string, std::int32_t>& m, const char* key) {
    const auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

/// The level as the player sees it; a won run ends on its mode's top level, completed.
int ShownLevel(const RunRecord& r) {
    return core::CapToModeTop(r.finalLevel, r.mode) + 1;
}

/// Mean counts on screen over the run's samples outside giant phases.
struct Means {
    double edible = 0.0, bigger = 0.0, deadly = 0.0;
};
// Sums first and divides at the end. The same level counts as edible, and a gap of 3 or more
// counts in both bigger and deadly. A run with no usable samples keeps its zeros.
Means MeansOf(const RunRecord& r) {
    Means m;
    double n = 0.0;
    for (const autoplay::Sample& s : r.samples) {
        if (s.giant) continue;
        n += 1.0;
        for (int gap = -kGapReach; gap <= kGapReach; ++gap) {
            // Gaps start below zero, so the offset moves the lowest one to index 0.
            const double c = s.onScreen[static_cast<std::size_t>(gap + kGapReach)];
            (gap <= 0 ? m.edible : m.bigger) += c;
            if (gap >= 3) m.deadly += c;
        }
    }
    if (n > 0.0) {
        m.edible /= n;
        m.bigger /= n;
        m.deadly /= n;
    }
    return m;
}
}  // namespace

std::string SamplesFileName(const RunRecord& run) {
    std::string data = run.data.empty() ? std::string("run") : run.data.substr(0, 1);
    // The cast matters: isalnum is undefined for negative char values.
    std::replace_if(data.begin(), data.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return data + "-" + run.strategy + "-" + std::to_string(run.seed) + ".csv";
}

void WriteRunsCsv(std::ostream& out, const std::vector<RunRecord>& runs) {
    out << "data,strategy,seed,outcome,end_s,end_real_s,mode,start_level,final_level,score,"
           "exp_per_min,rank,deaths,revives,waves,items_met,items_taken,bites_gap1,bites_gap2,"
           "bites_gap3plus";
    for (const char* o : kOffers) out << ",shown_" << o;
    for (const char* o : kOffers) out << ",taken_" << o;
    for (const char* a : kAds) out << ",ads_" << a;
    out << ",mean_edible_on_screen,mean_bigger_on_screen,mean_3plus_on_screen";
    for (int l = 1; l < autoplay::kLevels; ++l) out << ",completed_lv" << l << "_s";
    out << '\n';
    for (const RunRecord& r : runs) {
        // Only the data label and the strategy are quoted when needed.
        out << Field(r.data) << ',' << Field(r.strategy) << ',' << r.seed << ',' << r.outcome << ','
            << Number(r.endTime, 2) << ',' << Number(r.endRealTime, 2) << ',' << r.mode << ','
            << r.startLevel + 1 << ',' << ShownLevel(r) << ',' << r.score << ','
            << Number(r.ExpPerMinute(), 1) << ',' << r.rank << ',' << r.deaths << ',' << r.revives
            << ',' << r.waves << ',' << r.itemsMet << ',' << r.itemsTaken;
        for (const std::int32_t n : r.hitsByGap) out << ',' << n;
        for (const char* o : kOffers) out << ',' << CountOf(r.offersShown, o);
        for (const char* o : kOffers) out << ',' << CountOf(r.offersTaken, o);
        for (const char* a : kAds) out << ',' << CountOf(r.adsShown, a);
        const Means m = MeansOf(r);
        out << ',' << Number(m.edible, 2) << ',' << Number(m.bigger, 2) << ',' << Number(m.deadly, 2);
        for (int l = 1; l < autoplay::kLevels; ++l) {
            // A negative time leaves the field blank, so it cannot be mistaken for a time of zero.
            const double t = r.levelTimes[static_cast<std::size_t>(l)];
            out << ',' << (t >= 0.0 ? Number(t, 2) : std::string());
        }
        out << '\n';
    }
}

void WriteSamplesCsv(std::ostream& out, const RunRecord& run) {
    out << "time_s,level,score,health,giant,items";
    // Negative gaps bring their own sign, giving gap-1, gap0, gap+1. Samples from giant phases are
    // kept here and flagged, unlike in MeansOf.
    for (int gap = -kGapReach; gap <= kGapReach; ++gap)
        out << ",gap" << (gap > 0 ? "+" : "") << gap;
    out << '\n';
    for (const autoplay::Sample& s : run.samples) {
        out << Number(s.time, 2) << ',' << s.level + 1 << ',' << s.score << ',' << s.health << ','
            << (s.giant ? 1 : 0) << ',' << s.items;
        for (const std::uint16_t n : s.onScreen) out << ',' << n;
        out << '\n';
    }
}

}  // namespace app::simulate
