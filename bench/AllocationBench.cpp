// Heap allocations of steady frames of the real game scene during play: the director's
// enemies coming and going, boost items, the HUD and the ad banner up. Counted on the
// game's thread with the replaced allocator, over hundreds of frames, drawn and headless.
// A frame in which an object is made or destroyed (the director's rules destroy the
// waiting enemies of a kind, so new ones are built), or a picture or texture is made for
// the first time, is an event, not a steady frame: such frames are counted apart and
// shown in the note.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "AllocationCounter.h"
#include "Figures.h"
#include "GameSession.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Renderer.h"

namespace bench {

namespace {
constexpr int kWarmUpFrames = 600;  // the director's bands fill the arena, pools fill up

void MeasureAllocations(benchmark::State& state, bool draw, const char* figure) {
    GameSession& s = GameSession::Get();
    s.ClearEnemies();
    s.SetSpawnerRunning(true);
    for (int i = 0; i < kWarmUpFrames; ++i) s.PlayFrame(draw);
    std::size_t steadyMade = 0, eventMade = 0, steadyFrames = 0, eventFrames = 0;
    for (auto _ : state) {
        const auto& objects = s.world().objects();
        const std::size_t count = objects.size();
        const std::uint64_t newest = objects.empty() ? 0 : objects.back()->id();
        const std::uint64_t paints = engine::Art::PaintCount();
        const std::uint64_t textures = s.renderer().texturesMade();
        StartCountingAllocations();
        s.PlayFrame(draw);
        const std::size_t made = StopCountingAllocations();
        const bool steady = objects.size() == count &&
                            (objects.empty() || objects.back()->id() == newest) &&
                            engine::Art::PaintCount() == paints &&
                            s.renderer().texturesMade() == textures;
        (steady ? steadyMade : eventMade) += made;
        ++(steady ? steadyFrames : eventFrames);
    }
    const double perFrame =
        steadyFrames ? static_cast<double>(steadyMade) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["allocs_per_steady_frame"] = perFrame;
    state.counters["event_frames"] = static_cast<double>(eventFrames);
    state.counters["enemies"] = s.ActiveEnemies();
    Record({figure, perFrame, 0.0, "/fr", Goal::ValueAtMost, 0.0,
            AllocationsCounted()
                ? std::to_string(steadyMade) + " allocations in " + std::to_string(steadyFrames) +
                      " steady frames; " + std::to_string(eventMade) + " in the " +
                      std::to_string(eventFrames) + " frames that made or destroyed objects, pictures or textures"
                : "not counted in this build (sanitizers)"});
}

void BM_SteadyFrameAllocationsHeadless(benchmark::State& state) {
    MeasureAllocations(state, false, "allocations: steady headless frame");
}
BENCHMARK(BM_SteadyFrameAllocationsHeadless)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_SteadyFrameAllocationsDrawn(benchmark::State& state) {
    MeasureAllocations(state, true, "allocations: steady drawn frame");
}
BENCHMARK(BM_SteadyFrameAllocationsDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
