#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// One typed length of each syntax the reading accepts.
struct Typed
{
    const char *syntax;
    const char *text;
};
inline constexpr Typed typedLengths[] = {
    { "decimal", "2.5146099" },
    { "whole number", "36" },
    { "fraction", "3/8" },
    { "mixed number", "2 3/4" },
    { "vulgar fraction", "1\xBD" },
    { "exponent", "1.5e-3" },
    { "empty", "" },
};

// A whole calculation of typedLengths[state.range(0)] (calculate_bench.cpp), built once for each
// backend this build has.
void calculateNative(benchmark::State &state);
void calculateMpfr(benchmark::State &state);

} // namespace bench
