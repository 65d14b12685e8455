// The benchmarks' entry point: runs them, then prints the figures beside their floors.
#include <benchmark/benchmark.h>

#include <iostream>

#include "Figures.h"
#include "GameSession.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::GameSession::End();
    bench::PrintFigures(std::cout);
    benchmark::Shutdown();
    return 0;
}
