// Heap allocations of steady frames of the real game scene during play: the director's
// enemies coming and going, boost items, the HUD and the ad banner up. Counted on the
// game's thread with the replaced allocator, over hundreds of frames, drawn and headless.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "Figures.h"
#include "GameSession.h"

namespace bench {

namespace {
constexpr int kWarmUpFrames = 600;  // the director's bands fill the arena, pools fill up

void MeasureAllocations(benchmark::State& state, bool draw, const char* figure) {
    GameSession& s = GameSession::Get();
    s.ClearEnemies();
    s.SetSpawnerRunning(true);
    for (int i = 0; i < kWarmUpFrames; ++i) s.PlayFrame(draw);
    std::size_t made = 0;
    for (auto _ : state) {
        StartCountingAllocations();
        s.PlayFrame(draw);
        made += StopCountingAllocations();
    }
    const double perFrame = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = perFrame;
    state.counters["enemies"] = s.ActiveEnemies();
    Record({figure, perFrame, 0.0, "/fr", Goal::ValueAtMost, 0.0,
            AllocationsCounted() ? "allocations a frame over " +
                                       std::to_string(state.iterations()) + " frames, " +
                                       std::to_string(s.ActiveEnemies()) + " enemies at the end"
                                 : "not counted in this build (sanitizers)"});
}

void BM_SteadyFrameAllocationsHeadless(benchmark::State& state) {
    MeasureAllocations(state, false, "allocations: headless frame");
}
BENCHMARK(BM_SteadyFrameAllocationsHeadless)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_SteadyFrameAllocationsDrawn(benchmark::State& state) {
    MeasureAllocations(state, true, "allocations: drawn frame");
}
BENCHMARK(BM_SteadyFrameAllocationsDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
