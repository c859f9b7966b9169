/*
 * Runs the benchmarks that the command line selects, and exits with failure if an argument is
 * unknown, none ran, one threw or the log counted any error on the way.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        if (benchmark::RunSpecifiedBenchmarks() == 0) return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "A benchmark did not measure what it should: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return fenwold::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
