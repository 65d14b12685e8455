// Cost of one steady-state frame of the bare runtime, and the heap allocations it makes.
// Every object has a box collider (half of them a body too) and a component that moves
// it a little each Update, so the physics step, the contact search and the Update loop
// all do real work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace {

constexpr float kFrameStep = 1.f / 60.f;  // seconds, the headless frame
constexpr int kWarmUpFrames = 120;        // lets every list reach its working size
constexpr float kSpacing = 2.f;           // world units between neighbours on the grid
constexpr float kWobble = 0.6f;           // world units: neighbours sometimes touch
constexpr float kTurnsPerSecond = 0.5f;   // speed of the wobble
constexpr float kTwoPi = 2.f * engine::kPi;
constexpr int kColumns = 40;

/// Moves its object around its home point, so contacts begin and end now and then.
class Wanderer final : public engine::Component {
  public:
    Wanderer(engine::Vec2 home, float phase) : home_(home), phase_(phase) {}
    void Update() override {
        phase_ = std::fmod(phase_ + world().deltaTime() * kTurnsPerSecond * kTwoPi, kTwoPi);
        transform().localPosition =
            home_ + engine::Vec2{std::cos(phase_), std::sin(phase_)} * kWobble;
    }

  private:
    engine::Vec2 home_;
    float phase_;
};

[[nodiscard]] engine::Vec2 GridPoint(int index) {
    return {static_cast<float>(index % kColumns) * kSpacing,
            static_cast<float>(index / kColumns) * kSpacing};
}

void Populate(engine::GameObject& o, int index, float phase) {
    if (index % 2 == 0) o.AddComponent<engine::Rigidbody2D>();
    o.AddComponent<engine::BoxCollider2D>();
    o.AddComponent<Wanderer>(GridPoint(index), phase);
}

void BuildCrowd(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = world.CreateObject("crowd" + std::to_string(i));
        o.transform().SetPosition(GridPoint(i));
        Populate(o, i, world.random().Range(0.f, kTwoPi));
    }
}

/// Runs the measured frames and reports allocations per frame and objects per second.
template <class EachFrame>
void MeasureFrames(benchmark::State& state, engine::World& world, int objects,
                   EachFrame&& eachFrame) {
    for (int i = 0; i < kWarmUpFrames; ++i) {
        eachFrame();
        world.Frame(kFrameStep);
    }
    std::size_t made = 0;
    for (auto _ : state) {
        bench::StartCountingAllocations();
        eachFrame();
        world.Frame(kFrameStep);
        made += bench::StopCountingAllocations();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(made) / frames);
    state.counters["objects"] = objects;
    state.SetItemsProcessed(state.iterations() * objects);
}

void BM_Frame(benchmark::State& state) {
    engine::log::SetQuiet(true);
    const int objects = static_cast<int>(state.range(0));
    engine::World world;
    BuildCrowd(world, objects);
    MeasureFrames(state, world, objects, [] {});
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// The same crowd, with one pooled object returned and one spawned every frame (the
/// usual life of pick-ups and enemies), which switches objects and colliders on and off.
void BM_FrameWithPoolChurn(benchmark::State& state) {
    engine::log::SetQuiet(true);
    const int objects = static_cast<int>(state.range(0));
    engine::World world;
    BuildCrowd(world, objects);
    int next = 0;
    const engine::Prefab pickup{"pickup",
                                [&next](engine::GameObject& o) { Populate(o, next, 0.f); }};
    std::vector<engine::GameObject*> live;
    constexpr int kPooled = 16;
    for (int i = 0; i < kPooled; ++i) live.push_back(&world.pool().Spawn(pickup, GridPoint(i)));
    MeasureFrames(state, world, objects, [&] {
        const std::size_t slot = static_cast<std::size_t>(next++ % kPooled);
        world.pool().Return(*live[slot]);
        live[slot] = &world.pool().Spawn(pickup, GridPoint(next % kColumns));
    });
}
BENCHMARK(BM_FrameWithPoolChurn)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
