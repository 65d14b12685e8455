// The simulation alone (a headless frame of the game scene: physics steps, contacts and
// every component's update) with 100 to 2,000 enemies overlapping in the arena, each
// figure against the 16.7 ms frame budget, and how the cost grows with the count.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "Figures.h"
#include "GameSession.h"
#include "Stats.h"
#include "engine/World.h"

namespace bench {

namespace {
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr double kBudgetShare = 0.25;
constexpr engine::Vec2 kArena{4.5f, 8.f};  // world units: inside the walls at the opening view
constexpr int kMaxLevel = 2;               // small kinds: many to a square unit
constexpr int kWarmUpFrames = 30;
constexpr int kLargest = 2000;

std::map<int, double>& Medians() {
    static std::map<int, double> medians;
    return medians;
}

void RecordGrowth() {
    const auto& m = Medians();
    if (m.size() < 3 || !m.contains(kLargest)) return;
    std::vector<double> n, t, nLow, tLow, nHigh, tHigh;
    for (const auto& [count, ms] : m) {
        n.push_back(count);
        t.push_back(ms);
        if (count <= kLargest / 2) {
            nLow.push_back(count);
            tLow.push_back(ms);
        }
        if (count >= kLargest / 2) {
            nHigh.push_back(count);
            tHigh.push_back(ms);
        }
    }
    const LineFit all = FitLine(n, t);
    const LineFit low = FitLine(nLow, tLow);
    const LineFit high = FitLine(nHigh, tHigh);
    char note[160];
    std::snprintf(note, sizeof note,
                  "fit over 100..2000: t = %.3f ms + %.2f us x enemies, R^2 = %.4f", all.a,
                  all.b * 1000.0, all.r2);
    Record({"physics: frame, 2000 enemies", m.at(kLargest), kFrameBudgetMs, "ms",
            Goal::RatioAtMost, kBudgetShare, "floor: the 16.7 ms frame budget"});
    Record({"physics: cost per enemy, upper half", high.b * 1000.0, low.b * 1000.0, "us",
            Goal::RatioAtMost, 1.5,
            std::string("floor: the cost per enemy from 100 to 1000; ") + note});
}

void BM_SimulationOverlapping(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GameSession& s = GameSession::Get();
    s.ClearEnemies();
    s.SetSpawnerRunning(false);
    s.ClearEnemies();
    s.SpawnEnemies(count, kArena, kMaxLevel, static_cast<unsigned>(count));
    auto topUp = [&] {
        // Enemies that met a wall went back to the pool; the crowd stays the same size.
        const int missing = count - s.ActiveEnemies();
        if (missing > 0) s.SpawnEnemies(missing, kArena, kMaxLevel, static_cast<unsigned>(s.world().frameCount()));
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        s.PlayFrame(false);
        topUp();
    }
    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(TimeMs([&] { s.PlayFrame(false); }));
        topUp();
    }
    const double median = Median(frames);
    state.counters["frame_ms"] = median;
    state.counters["enemies"] = count;
    Medians()[count] = median;
    RecordGrowth();
    s.ClearEnemies();
}
BENCHMARK(BM_SimulationOverlapping)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(1500)
    ->Arg(2000)
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
