#pragma once
// Hand-made runs for the figures and the report.
#include "app/autoplay/RunRecord.h"

namespace app::simulate::test {

using app::autoplay::kGapReach;
using app::autoplay::RunRecord;
using app::autoplay::Sample;

/// A normal-mode run that grows one level every `perLevel` seconds, with `bigger` biters
/// and `edible` meals on screen in every sample.
inline RunRecord Played(const char* strategy, double perLevel, const char* outcome, int bigger, int edible) {
    RunRecord r;
    r.strategy = strategy;
    r.data = "A: game.json";
    r.outcome = outcome;
    r.mode = 2;
    for (int l = 0; l <= 14; ++l) r.levelTimes[std::size_t(l)] = perLevel * l;
    r.endTime = perLevel * 14;
    r.finalLevel = 14;
    r.waves = 3;
    r.hitsByGap = {3, 1, 1};
    for (double t = 0.0; t < r.endTime; t += 0.5) {
        Sample s;
        s.time = float(t);
        s.level = int(t / perLevel);
        s.onScreen[std::size_t(kGapReach + 1)] = std::uint16_t(bigger);
        s.onScreen[std::size_t(kGapReach - 1)] = std::uint16_t(edible);
        r.samples.push_back(s);
    }
    return r;
}

}  // namespace app::simulate::test
