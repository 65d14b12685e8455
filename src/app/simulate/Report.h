#pragma once
// The simulation's report: one self-contained HTML page (no scripts, no files from the
// net) with the figures of every group of runs side by side, the balance targets and
// whether each group meets them, and charts drawn as inline SVG.
#include <string>
#include <vector>

#include "app/simulate/Figures.h"

namespace app::simulate {

struct ReportInfo {
    int runsPerGroup = 0;
    unsigned long long firstSeed = 0;
    std::vector<std::string> dataFiles;  // as given, by label order
};

[[nodiscard]] std::string RenderReport(const std::vector<Group>& groups, const ReportInfo& info);

/// One balance target checked against a group.
struct TargetCheck {
    std::string target;
    std::string value;
    bool met = false;
};
/// The targets that apply to a group (by its strategy and mode).
[[nodiscard]] std::vector<TargetCheck> CheckTargets(const Group& group);

}  // namespace app::simulate
