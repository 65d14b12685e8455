/*
 * Turns groups of simulated runs into one HTML string: a table of verdicts, a table of figures,
 * SVG charts and a table by level, which RenderReport appends to a single stream. Levels count
 * from 0 in the data and from 1 on the page, so 1 is added wherever a level is printed or plotted.
 * A group's place in the vector picks its colour through Color, which ties the table headings to
 * the lines of the charts that compare groups. CheckTargets holds the pass or fail rules on their
 * own, so a caller can have the same verdicts without rendering a page.
 */
#include "app/simulate/Report.h"

#include <algorithm>
#include <sstream>

#include "app/simulate/SvgChart.h"
#include "core/RunMode.h"

namespace app::simulate {

namespace {
constexpr const char* kPalette[] = {"#2f6fd0", "#e0582b", "#2b9a48", "#8a4fc8",
                                    "#c9a100", "#1aa3a3", "#d0378a", "#6b6b6b"};
// Indexed by the kind that RunLengths works out (0, 1 or 2), so the order has to stay in step with
// the names array there.
constexpr const char* kOutcomeColor[] = {"#2b9a48", "#d23c3c", "#8a8a8a"};  // win, death, other
constexpr double kSecondsPerMinute = 60.0;
constexpr double kFirstGrowthTarget = 10.0;  // seconds
constexpr double kBiggerTarget = 2.0;        // bigger enemies on screen at every level
constexpr double kEdibleTarget = 3.0;        // edible ones at levels 0..2
// Counts from level 0, so 3 covers Lv 1-3 as shown. The texts of the target and of the chart mark
// spell out that range and have to change along with this number.
constexpr int kLivelyLevels = 3;
constexpr double kAllVideosMinimum = 120.0;  // seconds
constexpr double kPaceSlack = 0.75;  // a level this much shorter than an earlier one breaks the rise
constexpr double kPaceRise = 1.5;    // the late levels take this much longer than the early ones

// Wraps round the palette: with eight colours, group 8 gets the colour of group 0 again, so an
// index past the end is fine.
const char* Color(std::size_t i) {
    return kPalette[i % std::size(kPalette)];
}

// An empty spread gives a dash, so a group without a single win, for example, does not show a
// made-up time. The result is finished markup; escaping it again would show the tags as text.
std::string Seconds(const Spread& s) {
    if (s.count == 0) return "-";
    return Number(s.median, 0) + " s <span class=\"q\">(" + Number(s.q1, 0) + "&ndash;" +
           Number(s.q3, 0) + ")</span>";
}

// Same layout as Seconds but without the unit. The digits apply to the median and both quartiles
// alike.
std::string Plain(const Spread& s, int digits = 1) {
    if (s.count == 0) return "-";
    return Number(s.median, digits) + " <span class=\"q\">(" + Number(s.q1, digits) + "&ndash;" +
           Number(s.q3, digits) + ")</span>";
}

// The map holds totals for the whole group, so each is divided by the number of runs: 6 showings
// in 4 runs come to 1.5 per run. The floor of 1 on the divisor keeps a group without runs from
// dividing by zero. Kinds follow the map's key order, so they line up between groups.
std::string Counts(const std::map<std::string, std::int32_t>& m, std::size_t runs) {
    if (m.empty()) return "none";
    std::string out;
    for (const auto& [kind, n] : m) {
        if (!out.empty()) out += ", ";
        out += Escape(kind) + " " + Number(double(n) / double(std::max<std::size_t>(runs, 1)), 2);
    }
    return out;
}

// A whole of zero gives a dash instead of a division by zero; 3 of 4 gives "75 %".
std::string Percent(double part, double whole) {
    return whole > 0.0 ? Number(100.0 * part / whole, 0) + " %" : "-";
}

// A prefix test: a backward search that starts at position 0 can match only there. A name such as
// "always-hard" therefore counts as "always", whatever follows.
bool IsStrategy(const Group& g, const char* prefix) {
    return g.strategy.rfind(prefix, 0) == 0;
}

/// Levels below the mode's top that the group's runs played at (with samples there).
std::vector<std::size_t> PlayedLevels(const Group& g) {
    // The strict comparison leaves out the top level itself, unlike the charts, which run up to
    // and including it. The levels come out in rising order.
    std::vector<std::size_t> levels;
    for (std::size_t l = 0; l < std::size_t(g.topLevel); ++l)
        if (g.levels[l].onScreen.samples > 0) levels.push_back(l);
    return levels;
}

// Writes one figure as a row with a column per group, in the order of the heading row. Neither the
// name nor the result of the cell is escaped here, so a cell that shows text from outside has to
// escape it itself, as Counts does.
void AddRow(std::ostringstream& o, const std::string& name, const std::vector<Group>& groups,
            auto&& cell) {
    o << "<tr><th>" << name << "</th>";
    for (const Group& g : groups) o << "<td>" << cell(g) << "</td>";
    o << "</tr>\n";
}

void FiguresTable(std::ostringstream& o, const std::vector<Group>& groups) {
    o << "<h2 id=\"figures\">Figures</h2>\n<p class=\"note\">Times are game seconds since play began "
         "(the clock stands still behind the popups that freeze the game); medians with "
         "quartiles in brackets.</p>\n<table><tr><th></th>";
    for (std::size_t i = 0; i < groups.size(); ++i)
        o << "<th><span class=\"sw\" style=\"background:" << Color(i) << "\"></span>"
          << Escape(groups[i].Label()) << "</th>";
    o << "</tr>\n";
    const auto runs = [](const Group& g) { return double(g.runs.size()); };
    AddRow(o, "runs", groups, [](const Group& g) { return std::to_string(g.runs.size()); });
    AddRow(o, "won / died / unfinished", groups, [&](const Group& g) {
        return Percent(double(g.wins), runs(g)) + " / " + Percent(double(g.deaths), runs(g)) +
               " / " + Percent(double(g.unfinished), runs(g));
    });
    AddRow(o, "time to win", groups, [](const Group& g) { return Seconds(g.winSeconds); });
    AddRow(o, "time to win, real clock", groups, [](const Group& g) { return Seconds(g.winRealSeconds); });
    AddRow(o, "time to death", groups, [](const Group& g) { return Seconds(g.deathSeconds); });
    AddRow(o, "first growth", groups, [](const Group& g) { return Seconds(g.firstGrowthSeconds); });
    AddRow(o, "EXP per minute", groups, [](const Group& g) { return Plain(g.expPerMinute, 0); });
    AddRow(o, "waves met", groups, [](const Group& g) { return Plain(g.waves); });
    AddRow(o, "deaths / revives per run", groups, [](const Group& g) {
        return Number(g.deathsPerRun, 2) + " / " + Number(g.revivesPerRun, 2);
    });
    AddRow(o, "bites by gap +1 / +2 / +3 or more", groups, [](const Group& g) {
        // The share in brackets leaves out the last slot: bites of 6, 3 and 1 give 90 %. With no
        // bites at all the sum is 0 and Percent shows a dash.
        const double all = g.hitsByGap[0] + g.hitsByGap[1] + g.hitsByGap[2];
        return std::to_string(g.hitsByGap[0]) + " / " + std::to_string(g.hitsByGap[1]) + " / " +
               std::to_string(g.hitsByGap[2]) + " <span class=\"q\">(" +
               Percent(g.hitsByGap[0] + g.hitsByGap[1], all) + " one or two hearts)</span>";
    });
    AddRow(o, "items met / taken", groups, [](const Group& g) {
        return Plain(g.itemsMet) + " / " + Plain(g.itemsTaken);
    });
    AddRow(o, "offers shown per run", groups, [](const Group& g) { return Counts(g.offersShown, g.runs.size()); });
    AddRow(o, "offers taken per run", groups, [](const Group& g) { return Counts(g.offersTaken, g.runs.size()); });
    AddRow(o, "full-screen ads per run", groups, [](const Group& g) { return Counts(g.adsShown, g.runs.size()); });
    AddRow(o, "rank", groups, [](const Group& g) { return Plain(g.rank, 0); });
    o << "</table>\n";
}

void TargetsTable(std::ostringstream& o, const std::vector<Group>& groups) {
    o << "<h2 id=\"targets\">Targets</h2>\n<table><tr><th>group</th><th>target</th><th>measured</th><th></th></tr>\n";
    // A group for which CheckTargets returns an empty list gets no rows. The last cell's "ok" or
    // "no" piece also closes the class attribute opened just before it, so the quote inside it has
    // to stay.
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (const TargetCheck& t : CheckTargets(groups[i]))
            o << "<tr><td><span class=\"sw\" style=\"background:" << Color(i) << "\"></span>"
              << Escape(groups[i].Label()) << "</td><td>" << Escape(t.target) << "</td><td>"
              << Escape(t.value) << "</td><td class=\"" << (t.met ? "ok\">met" : "no\">not met")
              << "</td></tr>\n";
    o << "</table>\n";
}

void LevelTable(std::ostringstream& o, const std::vector<Group>& groups) {
    o << "<h2 id=\"levels\">By level</h2>\n<p class=\"note\">Per group: runs that reached the level, the "
         "median game seconds spent there, and the mean number of dinosaurs on screen "
         "while there (outside giant phases): edible / bigger / three or more bigger.</p>\n"
         "<table><tr><th>level</th>";
    for (std::size_t i = 0; i < groups.size(); ++i)
        o << "<th><span class=\"sw\" style=\"background:" << Color(i) << "\"></span>"
          << Escape(groups[i].Label()) << "</th>";
    o << "</tr>\n";
    // Stops one short of kLevels, so the last level index has no row.
    for (std::size_t l = 0; l + 1 < autoplay::kLevels; ++l) {
        o << "<tr><th>Lv " << l + 1 << "</th>";
        for (const Group& g : groups) {
            const LevelFigures& f = g.levels[l];
            // A dash also fills the cells above a group's own top level, so groups of modes with
            // different tops can share one table and the columns stay aligned.
            if (f.runsReached == 0 || l > std::size_t(g.topLevel)) {
                o << "<td>-</td>";
                continue;
            }
            o << "<td>" << f.runsReached << " runs, " << Number(f.secondsAt.median, 0) << " s; "
              << Number(f.onScreen.edible) << " / " << Number(f.onScreen.bigger) << " / "
              << Number(f.onScreen.plus3) << "</td>";
        }
        o << "</tr>\n";
    }
    o << "</table>\n";
}

std::string LevelOverTime(const std::vector<Group>& groups) {
    SvgChart c("Level over time (median line, quartile band)", "minutes of play", "level (as shown)");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        std::vector<double> xs, lo, mid, hi;
        // levelAt runs parallel to times, one spread for each moment, so one index serves both.
        // Adding 1 to the median and both quartiles moves the curve to shown levels without
        // changing the width of the band.
        for (std::size_t k = 0; k < g.times.size(); ++k) {
            xs.push_back(g.times[k] / kSecondsPerMinute);
            lo.push_back(g.levelAt[k].q1 + 1);
            mid.push_back(g.levelAt[k].median + 1);
            hi.push_back(g.levelAt[k].q3 + 1);
        }
        c.Band(xs, lo, hi, Color(i));
        c.Line(xs, mid, Color(i), g.Label());
    }
    return c.Render(1);
}

std::string TimePerLevel(const std::vector<Group>& groups) {
    SvgChart c("Time spent at each level (median)", "level (as shown)", "game seconds");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::vector<double> xs, ys;
        // A level without measured times adds no point, rather than a zero that would look like a
        // sudden dip.
        for (std::size_t l = 0; l <= std::size_t(groups[i].topLevel); ++l)
            if (groups[i].levels[l].secondsAt.count > 0) {
                xs.push_back(double(l + 1));
                ys.push_back(groups[i].levels[l].secondsAt.median);
            }
        c.Line(xs, ys, Color(i), groups[i].Label());
    }
    return c.Render(2);
}

std::string OnScreenByLevel(const std::vector<Group>& groups) {
    SvgChart c("Dinosaurs on screen by level: bigger (solid), edible (dashed)", "level (as shown)",
               "mean on screen");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::vector<double> xs, bigger, edible;
        for (std::size_t l = 0; l <= std::size_t(groups[i].topLevel); ++l)
            if (groups[i].levels[l].onScreen.samples > 0) {
                xs.push_back(double(l + 1));
                bigger.push_back(groups[i].levels[l].onScreen.bigger);
                edible.push_back(groups[i].levels[l].onScreen.edible);
            }
        c.Line(xs, bigger, Color(i), groups[i].Label() + " bigger");
        c.Line(xs, edible, Color(i), groups[i].Label() + " edible", true);
    }
    // These marks use the same constants that CheckTargets compares with, so the chart and the
    // verdicts change together.
    c.Mark(kBiggerTarget, "#444", "target, bigger");
    c.Mark(kEdibleTarget, "#999", "target, edible (Lv 1-3)");
    return c.Render(3);
}

std::string OnScreenOverTime(const Group& g, int id) {
    SvgChart c("On screen by relative level over time: " + g.Label(), "minutes of play",
               "mean on screen");
    std::vector<double> xs, edible, p1, p2, p3;
    for (std::size_t k = 0; k < g.screenAt.size(); ++k) {
        // Moments without samples are dropped because their means rest on nothing. The skip comes
        // before the first push, so all five lists keep the same length. The colours below stand
        // for the relative level and not for a group, as each chart shows one group.
        if (g.screenAt[k].samples == 0) continue;
        xs.push_back(g.screenTimes[k] / kSecondsPerMinute);
        edible.push_back(g.screenAt[k].edible);
        p1.push_back(g.screenAt[k].plus1);
        p2.push_back(g.screenAt[k].plus2);
        p3.push_back(g.screenAt[k].plus3);
    }
    c.Line(xs, edible, "#2b9a48", "edible");
    c.Line(xs, p1, "#e0a020", "+1 level");
    c.Line(xs, p2, "#e0582b", "+2 levels");
    c.Line(xs, p3, "#b01c1c", "+3 or more");
    return c.Render(id);
}

std::string RunLengths(const std::vector<Group>& groups) {
    SvgChart c("Run lengths by outcome", "minutes of play", "");
    std::vector<std::string> rows;
    const char* names[] = {"win", "death", "unfinished"};
    // One list per outcome rather than per group: the colour follows the outcome, while the y
    // value carries the group's row.
    std::vector<double> xs[3], ys[3];
    for (std::size_t i = 0; i < groups.size(); ++i) {
        rows.push_back(groups[i].Label());
        // Counts the group's runs across all outcomes. k * 37 % 29 takes 29 different values
        // before it repeats, which gives offsets from -0.25 to +0.25: k = 0 gives -0.25, and k = 1
        // gives 8 / 28 - 0.5 = -0.21, halved to -0.11. Rows are 1 apart, so the dots of two groups
        // do not mix.
        std::size_t k = 0;
        for (const RunRecord* r : groups[i].runs) {
            // Any text other than "win" or "death" lands in slot 2 and is shown as unfinished.
            const std::size_t kind = r->outcome == "win" ? 0 : r->outcome == "death" ? 1 : 2;
            // Spread the dots of a row a little, the same way every time.
            const double jitter = (double((k++ * 37) % 29) / 28.0 - 0.5) * 0.5;
            xs[kind].push_back(r->endTime / kSecondsPerMinute);
            ys[kind].push_back(double(i) + jitter);
        }
    }
    for (std::size_t kind = 0; kind < 3; ++kind)
        c.Dots(xs[kind], ys[kind], kOutcomeColor[kind], names[kind]);
    c.RowNames(std::move(rows));
    return c.Render(4);
}

// The class names have to match those in the generated markup: q for quartiles, sw for the colour
// squares, ok and no for verdicts.
constexpr const char* kStyle = R"(<style>
body{font:15px/1.45 system-ui,sans-serif;margin:24px auto;max-width:1500px;color:#222;background:#fbfaf7}
h1{margin:0 0 4px}h2{margin:28px 0 8px;border-bottom:2px solid #ddd}
table{border-collapse:collapse;margin:6px 0;background:#fff}
th,td{border:1px solid #ddd;padding:4px 8px;text-align:left;vertical-align:top}
th{background:#f1efe8}.q{color:#777;font-size:90%}.note{color:#555;margin:4px 0}
.ok{color:#1d7f39;font-weight:600}.no{color:#c02a2a;font-weight:600}
.sw{display:inline-block;width:11px;height:11px;border-radius:2px;margin-right:6px}
.charts{display:flex;flex-wrap:wrap;gap:14px}.chart{width:720px;max-width:100%;background:#fff;border:1px solid #ddd}
.ct{font-weight:600;font-size:15px}.tick{font-size:11px;fill:#555}.axis{font-size:12px;fill:#333}
.legend{font-size:11px;fill:#333}.grid{stroke:#eee}.frame{fill:none;stroke:#bbb}
</style>
)";
/// Rising, not flat: no level much shorter than an earlier one, and the last third of the
/// levels clearly longer than the first third.
TargetCheck GrowingPace(const Group& g) {
    // Levels without times are left out, so a position in this list can differ from the level's
    // number. The top level is included.
    std::vector<double> medians;
    for (std::size_t l = 0; l <= std::size_t(g.topLevel); ++l)
        if (g.levels[l].secondsAt.count > 0) medians.push_back(g.levels[l].secondsAt.median);
    int drops = 0;
    double longest = 0.0;
    for (const double m : medians) {
        // Each level is held against the longest so far, not just the one before it, so a slow
        // slide downwards is caught too. With medians of 20, 40 and 28 the last is under 40 * 0.75
        // = 30 and counts as a drop; 32 would not.
        if (m < longest * kPaceSlack) ++drops;
        longest = std::max(longest, m);
    }
    // Integer division: seven levels give two early and two late ones, and the three in the middle
    // do not enter the means. Fewer than three levels give 0, which skips the means and fails the
    // target.
    const std::size_t third = medians.size() / 3;
    const double early = third ? Mean({medians.begin(), medians.begin() + long(third)}) : 0.0;
    const double late = third ? Mean({medians.end() - long(third), medians.end()}) : 0.0;
    // An early mean of 20 s asks for a late mean of at least 30 s. This catches a flat pace, which
    // has no drops to count.
    const bool rising = third > 0 && late >= early * kPaceRise;
    return {"the time per level grows with the level",
            Number(early, 0) + " s early, " + Number(late, 0) + " s late; " + std::to_string(drops) +
                " level(s) much shorter than an earlier one",
            drops == 0 && rising};
}
}  // namespace

// A "random" group gets an empty list, an "always" group the length check alone, and any other
// group all seven checks below. The order in which they are added is the order in which they are
// listed.
std::vector<TargetCheck> CheckTargets(const Group& g) {
    std::vector<TargetCheck> checks;
    // The mode is read off the group's top level. It decides only the window for the winning time
    // further down.
    const bool hard = g.topLevel > core::kNormalTopLevel;
    // The targets are set for a player who never watches a video, and one who watches all.
    if (IsStrategy(g, "random")) return checks;
    if (IsStrategy(g, "always")) {
        // Judged on the median, so some of the runs may still end sooner.
        checks.push_back({"a run that watches every video lasts at least ~2 minutes",
                          Number(g.endSeconds.median, 0) + " s (median run)",
                          g.endSeconds.median >= kAllVideosMinimum});
        return checks;
    }
    // The test on count makes a group in which no growth was recorded fail, instead of being
    // judged on the median of an empty spread.
    checks.push_back({"first growth within 10 s", Number(g.firstGrowthSeconds.median, 1) + " s",
                      g.firstGrowthSeconds.count > 0 && g.firstGrowthSeconds.median <= kFirstGrowthTarget});
    // 1e9 means that no level has been measured yet; if it survives the loop, the target fails. On
    // a tie the strict comparison keeps the lowest level.
    double fewestBigger = 1e9;
    std::size_t fewestAt = 0;
    for (const std::size_t l : PlayedLevels(g))
        if (g.levels[l].onScreen.bigger < fewestBigger) {
            fewestBigger = g.levels[l].onScreen.bigger;
            fewestAt = l;
        }
    checks.push_back({"at least two bigger dinosaurs on screen at every level below the top",
                      "fewest " + Number(fewestBigger) + " at Lv " + std::to_string(fewestAt + 1),
                      fewestBigger >= kBiggerTarget && fewestBigger < 1e9});
    checks.push_back(GrowingPace(g));
    // Limits in seconds, both inclusive: 7 to 10 minutes in hard mode, 4 to 6 in normal mode. A
    // single win is enough for a verdict, and a group without wins fails.
    const double low = hard ? 420.0 : 240.0, high = hard ? 600.0 : 360.0;
    checks.push_back({std::string(hard ? "hard" : "normal") + " mode won in " +
                          Number(low / kSecondsPerMinute) + "-" + Number(high / kSecondsPerMinute) +
                          " minutes",
                      g.winSeconds.count ? Number(g.winSeconds.median, 0) + " s" : "no win",
                      g.winSeconds.count > 0 && g.winSeconds.median >= low && g.winSeconds.median <= high});
    checks.push_back({"a run meets at least three waves", Number(g.waves.median) + " (median)",
                      g.waves.median >= 3.0});
    const double all = g.hitsByGap[0] + g.hitsByGap[1] + g.hitsByGap[2];
    // Needs a strict majority: 5 of 10 fails and 6 of 10 passes. A group that was never bitten
    // passes, although its measured value is a dash.
    checks.push_back({"most bites take one or two hearts",
                      Percent(g.hitsByGap[0] + g.hitsByGap[1], all),
                      all == 0.0 || (g.hitsByGap[0] + g.hitsByGap[1]) * 2 > all});
    // The same sentinel as above. Of the first three levels only those with samples count, and if
    // none has any, the target fails and a dash is shown.
    double fewestEdible = 1e9;
    for (std::size_t l = 0; l < kLivelyLevels; ++l)
        if (g.levels[l].onScreen.samples > 0) fewestEdible = std::min(fewestEdible, g.levels[l].onScreen.edible);
    checks.push_back({"at least three edible dinosaurs on screen at Lv 1-3",
                      fewestEdible < 1e9 ? "fewest " + Number(fewestEdible) : "-",
                      fewestEdible >= kEdibleTarget && fewestEdible < 1e9});
    return checks;
}

std::string RenderReport(const std::vector<Group>& groups, const ReportInfo& info) {
    std::ostringstream o;
    // The last seed is the first plus the number of runs less one: 50 runs from seed 1 read "1 to
    // 50". The floor at 0 keeps a count of zero from turning into a huge unsigned number.
    o << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
         "<title>Chomp Arena balance report</title>\n"
      << kStyle << "</head><body>\n<h1>Chomp Arena balance report</h1>\n<p class=\"note\">"
      << info.runsPerGroup << " seeded runs per group (seeds " << info.firstSeed << " to "
      << info.firstSeed + (unsigned long long)std::max(info.runsPerGroup - 1, 0)
      << "), played headless by the built-in bot.";
    // The letters follow the order of dataFiles, which has to be the order in which the runs were
    // labelled, or the page would name the wrong file for a group.
    for (std::size_t i = 0; i < info.dataFiles.size(); ++i)
        o << " Data " << char('A' + i) << ": <code>" << Escape(info.dataFiles[i]) << "</code>.";
    o << "</p>\n";
    TargetsTable(o, groups);
    FiguresTable(o, groups);
    o << "<h2 id=\"charts\">Charts</h2>\n<div class=\"charts\">\n"
      << LevelOverTime(groups) << TimePerLevel(groups) << OnScreenByLevel(groups) << RunLengths(groups);
    // The four charts above use the numbers 1 to 4, so starting at 10 gives each chart on the page
    // a number of its own.
    int id = 10;
    for (const Group& g : groups) o << OnScreenOverTime(g, id++);
    o << "</div>\n";
    LevelTable(o, groups);
    o << "</body></html>\n";
    return o.str();
}

}  // namespace app::simulate
