#pragma once
// The simulation's tables: runs.csv with one row of figures per run, and for each run a
// CSV of what the bot saw every half second of play.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/RunRecord.h"

namespace app::simulate {

void WriteRunsCsv(std::ostream& out, const std::vector<autoplay::RunRecord>& runs);
void WriteSamplesCsv(std::ostream& out, const autoplay::RunRecord& run);
/// The per-run file's name: data label, strategy and seed ("A-never-normal-7.csv").
[[nodiscard]] std::string SamplesFileName(const autoplay::RunRecord& run);

}  // namespace app::simulate
