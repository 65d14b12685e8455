/*
 * Collects benchmark results in one process-wide list and prints them as a table with a verdict
 * for each. Record fills the list while benchmarks run, and PrintFigures reads it afterwards in
 * the order names were first recorded. A new goal needs a case in both Meets and GoalText.
 */
#include "Figures.h"

#include <cstdio>
#include <string>
#include <ostream>
#include <vector>

namespace bench {

namespace {
std::vector<Figure>& All() {
    static std::vector<Figure> figures;
    return figures;
}

bool Meets(const Figure& f) {
    switch (f.goal) {
        case Goal::RatioAtMost:
            // A ratio without a positive floor fails instead of dividing by zero. With value 3,
            // floor 2 and limit 1.5 the ratio is exactly 1.5, which still meets the goal.
            return f.floor > 0.0 && f.value / f.floor <= f.limit;
        case Goal::ValueAtMost:
            return f.value <= f.limit;
        case Goal::ExcessAtMost:
            return f.value - f.floor <= f.limit;
    }
    return false;
}

std::string GoalText(const Figure& f) {
    char text[64];
    switch (f.goal) {
        case Goal::RatioAtMost:
            std::snprintf(text, sizeof text, "ratio <= %.2f", f.limit);
            break;
        case Goal::ValueAtMost:
            std::snprintf(text, sizeof text, "<= %.4g %s", f.limit, f.unit.c_str());
            break;
        case Goal::ExcessAtMost:
            std::snprintf(text, sizeof text, "floor + %.4g %s", f.limit, f.unit.c_str());
            break;
    }
    return text;
}
}  // namespace

void Record(const Figure& figure) {
    for (Figure& f : All()) {
        if (f.name == figure.name) {
            // Overwritten in place, so a repeated benchmark keeps its row.
            f = figure;
            return;
        }
    }
    All().push_back(figure);
}

void PrintFigures(std::ostream& out) {
    if (All().empty()) return;
    out << "\nFigures (value beside its floor; ratio = value / floor)\n";
    char line[256];
    std::snprintf(line, sizeof line, "%-34s %12s %12s %-5s %8s  %-22s %s\n", "figure", "value",
                  "floor", "unit", "ratio", "goal", "met");
    out << line;
    for (const Figure& f : All()) {
        // Shown as 0 when there is no floor, which says nothing about the goal.
        const double ratio = f.floor > 0.0 ? f.value / f.floor : 0.0;
        std::snprintf(line, sizeof line, "%-34s %12.4g %12.4g %-5s %8.3f  %-22s %s\n",
                      f.name.c_str(), f.value, f.floor, f.unit.c_str(), ratio,
                      GoalText(f).c_str(), Meets(f) ? "yes" : "NO");
        out << line;
        // Streamed directly, so the line buffer does not limit its length.
        if (!f.note.empty()) out << "    " << f.note << '\n';
    }
}

}  // namespace bench
