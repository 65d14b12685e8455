#pragma once
// The balance simulator (--simulate): plays N seeded headless runs with the bot for every
// strategy and data file, on all cores, and writes the report folder: runs.csv, one CSV
// per run under runs/, the raw records (runs.jsonl) and report.html.
//
// Each run is its own process (this program started again with --autoplay): the game's
// components reach each other through process-wide single instances and notifications,
// so two worlds must never share a process.
#include "app/shell/CommandLine.h"

namespace app::simulate {

/// Exit status: 0 when every run finished and the report is written, 1 when runs failed
/// or a file could not be written, 2 for a bad data file.
[[nodiscard]] int RunSimulation(const Options& options);

}  // namespace app::simulate
