#include <engine/decimal_digits.h>
#include <engine/engine.h>
#include <support/fake_box.h>

#include <benchmark/benchmark.h>

namespace {

using engine::Extended;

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
    0.9144036L,
    3 * engine::YardsPerInch,
    1.0936089927904921L,
    39.3699237404577L,
    1610.0L,
    0.0001L,
    999999999999999.4L,
    2.5146099L,
};

void BM_ExactText(benchmark::State &state)
{
    runOver(state, exactTextInputs, [](Extended x) { return engine::ExactText(x, '.'); });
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
    0.9144036L,
    2.5146099L,
    16.1L,
    91.44035999999999L,
    1.0936089927904921L,
    39.3699237404577L,
    2.734L,
    0.375L,
};

void BM_RoundUpTenths(benchmark::State &state)
{
    runOver(state, roundedTextInputs, [](Extended x) { return engine::RoundUpTenths(x, '.'); });
}
BENCHMARK(BM_RoundUpTenths);

void BM_QuartersText(benchmark::State &state)
{
    runOver(state, roundedTextInputs, engine::QuartersText);
}
BENCHMARK(BM_QuartersText);

void BM_EighthsText(benchmark::State &state)
{
    runOver(state, roundedTextInputs, engine::EighthsText);
}
BENCHMARK(BM_EighthsText);

// One typed length of each syntax the reading accepts.
struct Typed
{
    const char *syntax;
    const char *text;
};
const Typed typedLengths[] = {
    { "decimal", "2.5146099" },
    { "whole number", "36" },
    { "fraction", "3/8" },
    { "mixed number", "2 3/4" },
    { "vulgar fraction", "1\xBD" },
    { "exponent", "1.5e-3" },
    { "empty", "" },
};

void BM_ReadMeasurement(benchmark::State &state)
{
    const Typed &typed = typedLengths[state.range(0)];
    testing_support::FakeWindow window;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ReadMeasurement(typed.text, window.FromYards, '.'));
    state.SetLabel(typed.syntax);
}
BENCHMARK(BM_ReadMeasurement)->DenseRange(0, std::size(typedLengths) - 1);

// A whole calculation as Enter starts it: reading, converting, making and writing the texts. The
// other boxes are emptied each time (a few nanoseconds) so that every text is written, as after
// typing a new length.
void BM_Calculate(benchmark::State &state)
{
    const Typed &typed = typedLengths[state.range(0)];
    testing_support::FakeConverter fake;
    auto &[window, converter] = fake;
    window.FromMetres.type(typed.text);
    window.focused = &window.FromMetres;
    converter.recordEntry(window.FromMetres);
    for (auto _ : state) {
        for (testing_support::FakeBox *box : window.all) {
            if (box != &window.FromMetres)
                box->setText("");
        }
        converter.Calculate();
    }
    state.SetLabel(typed.syntax);
    benchmark::DoNotOptimize(window.FromYards.text());
}
BENCHMARK(BM_Calculate)->DenseRange(0, std::size(typedLengths) - 1);

} // namespace

BENCHMARK_MAIN();
