#include "backend_table.h"
#include "calculate_bench.h"
#include <engine/decimal_digits.h>
#include <engine/engine.h>
#include <support/engine_texts.h>
#include <support/extended_values.h>

#include <benchmark/benchmark.h>

#include <string_view>
#include <utility>

namespace {

using engine::Extended;
using testing_support::ext;

// Runs one entry point over a table of inputs; items_per_second counts calls.
template <std::size_t N, typename Function>
void runOver(benchmark::State &state, const Extended (&inputs)[N], Function function)
{
    for (auto _ : state) {
        for (const Extended x : inputs)
            benchmark::DoNotOptimize(function(x));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(N));
}

// Lengths as a calculation produces them: exact conversions, thirds, values near the edges of the
// fixed notation.
const Extended exactTextInputs[] = {
    ext("0.9144036"),
    3 * engine::YardsPerInch,
    ext("1.0936089927904921"),
    ext("39.3699237404577"),
    ext("1610.0"),
    ext("0.0001"),
    ext("999999999999999.4"),
    ext("2.5146099"),
};

void BM_ExactText(benchmark::State &state)
{
    runOver(state, exactTextInputs, [](Extended x) { return testing_support::exactText(x); });
}
BENCHMARK(BM_ExactText);

// The first stage of the exact text, by exact integer arithmetic and by the C library alone.
void BM_RoundTo18Digits(benchmark::State &state)
{
    runOver(state, exactTextInputs, engine::roundTo18Digits);
}
BENCHMARK(BM_RoundTo18Digits);

void BM_RoundTo18DigitsByLibrary(benchmark::State &state)
{
    runOver(state, exactTextInputs, engine::roundTo18DigitsByLibrary);
}
BENCHMARK(BM_RoundTo18DigitsByLibrary);

const Extended roundedTextInputs[] = {
    ext("0.9144036"),
    ext("2.5146099"),
    ext("16.1"),
    ext("91.44035999999999"),
    ext("1.0936089927904921"),
    ext("39.3699237404577"),
    ext("2.734"),
    ext("0.375"),
};

void BM_RoundUpTenths(benchmark::State &state)
{
    runOver(state, roundedTextInputs, [](Extended x) { return testing_support::tenthsText(x); });
}
BENCHMARK(BM_RoundUpTenths);

void BM_QuartersText(benchmark::State &state)
{
    runOver(state, roundedTextInputs, [](Extended x) { return testing_support::quartersText(x); });
}
BENCHMARK(BM_QuartersText);

void BM_EighthsText(benchmark::State &state)
{
    runOver(state, roundedTextInputs, [](Extended x) { return testing_support::eighthsText(x); });
}
BENCHMARK(BM_EighthsText);

// The shop's count of steps, by the quarter metre (one of the metric steps) and by the eighth of a
// yard: the same lengths, the exact integer sums on each.
void BM_StepsToBuy(benchmark::State &state)
{
    const engine::ShopStep step = engine::ShopSteps[state.range(0)];
    runOver(state, roundedTextInputs, [step](Extended x) { return engine::stepsToBuy(step, x); });
    state.SetLabel(engine::stepText(step));
}
BENCHMARK(BM_StepsToBuy)->Arg(0)->Arg(6);

// Everything a front door asks of the shop for one length: the count, the texts and the cost.
void BM_PurchaseFor(benchmark::State &state)
{
    const engine::ShopSettings settings {
        .step = engine::ShopSteps[6], .minimumSteps = 2, .price = engine::readPrice("14.99", '.')
    };
    runOver(state, roundedTextInputs,
        [&settings](Extended x) { return engine::purchaseFor(settings, x, x, '.'); });
}
BENCHMARK(BM_PurchaseFor);

void BM_ReadLength(benchmark::State &state)
{
    const bench::Typed &typed = bench::typedLengths[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ReadLength(typed.text, '.'));
    state.SetLabel(typed.syntax);
}
BENCHMARK(BM_ReadLength)->DenseRange(0, std::size(bench::typedLengths) - 1);

// A whole calculation on each backend this build has (bench/CMakeLists.txt), row by row for each
// syntax, so that their figures stand side by side.
const std::pair<const char *, void (*)(benchmark::State &)> calculateBenchmarks[] = {
#ifdef PELLOWIND_BENCH_NATIVE
    { "BM_Calculate<native>", bench::calculateNative },
#endif
#ifdef PELLOWIND_BENCH_MPFR
    { "BM_Calculate<mpfr>", bench::calculateMpfr },
#endif
};

const bool calculateRegistered = [] {
    for (std::size_t i = 0; i < std::size(bench::typedLengths); ++i) {
        for (const auto &[name, function] : calculateBenchmarks)
            benchmark::RegisterBenchmark(name, function)->Arg(static_cast<std::int64_t>(i));
    }
    return true;
}();

// Another format than the console's, asked for on the command line, takes the library's own report.
bool consoleFormat(int argc, char **argv)
{
    constexpr std::string_view Flag = "--benchmark_format=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(Flag) && argument.substr(Flag.size()) != "console")
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const bool console = consoleFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (console) {
        bench::BackendTable table;
        benchmark::RunSpecifiedBenchmarks(&table);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
