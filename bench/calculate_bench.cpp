// Built once for each backend, against that backend's engine (bench/CMakeLists.txt).

#include "calculate_bench.h"
#include <support/fake_box.h>

namespace {

// A whole calculation as Enter starts it: reading, converting, making and writing the texts. The
// other boxes are emptied each time (a few nanoseconds) so that every text is written, as after
// typing a new length.
void calculate(benchmark::State &state)
{
    const bench::Typed &typed = bench::typedLengths[state.range(0)];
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

} // namespace

#if defined(PELLOWIND_EXTENDED_NATIVE)
void bench::calculateNative(benchmark::State &state) { calculate(state); }
#elif defined(PELLOWIND_EXTENDED_MPFR)
void bench::calculateMpfr(benchmark::State &state) { calculate(state); }
#endif
