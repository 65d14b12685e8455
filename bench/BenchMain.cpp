// The benchmarks' entry point. With --busy-run it is instead the busy game run whose
// memory the benchmarks measure from outside.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

#include "Figures.h"
#include "GameSession.h"

namespace {
constexpr int kBusyFrames = 120;
constexpr int kBusyEnemies = 150;
constexpr engine::Vec2 kBusyBox{4.5f, 8.f};

int BusyRun() {
    bench::GameSession& s = bench::GameSession::Get();
    s.SpawnEnemies(kBusyEnemies, kBusyBox, 6, 3);
    for (int i = 0; i < kBusyFrames; ++i) s.PlayFrame(true);
    bench::GameSession::End();
    bench::PrintPeakResident(std::cerr);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--busy-run") == 0) return BusyRun();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::GameSession::End();
    bench::PrintFigures(std::cout);
    benchmark::Shutdown();
    return 0;
}
