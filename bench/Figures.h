#pragma once
// The figures the benchmarks are judged by, each beside its floor, printed as one table
// after every benchmark has run.
#include <iosfwd>
#include <string>

namespace bench {

enum class Goal {
    RatioAtMost,      // value / floor <= limit
    ValueAtMost,      // value <= limit (in the figure's unit), floor shown for scale
    ExcessAtMost,     // value - floor <= limit
};

struct Figure {
    std::string name;
    double value = 0.0;
    double floor = 0.0;
    std::string unit;
    Goal goal = Goal::RatioAtMost;
    double limit = 1.0;
    std::string note;  // what the floor is, or the fit
};

/// Keeps the latest figure of each name (benchmarks may run more than once).
void Record(const Figure& figure);
/// Prints every recorded figure with its ratio and whether it meets its goal.
void PrintFigures(std::ostream& out);

}  // namespace bench
