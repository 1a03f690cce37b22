// Runs the same calculations through the native and the MPFR backend and requires that they show
// the same: every text, every error with its class and message, the focus and the caret, and the
// exact lengths behind them. The first byte picks the separator; then come steps, each one action
// byte and a text up to the next newline. The action byte picks the entry box (its value modulo
// 4) and whether Enter or the Calculate button starts the calculation (the next bit).

#include "fuzz_checks.h"
#include <backends/backend_session.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = fuzz_support::separatorFrom(data[0]);
    const auto native = backends::nativeSession();
    const auto mpfr = backends::mpfrSession();
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    std::size_t at = 0;
    while (at < input.size()) {
        const auto action = static_cast<unsigned char>(input[at]);
        const std::size_t end = std::min(input.find('\n', at + 1), input.size());
        const backends::Step step { action % 4u, std::string(input.substr(at + 1, end - at - 1)),
            separator, (action & 4u) == 0 };
        at = end + 1;
        fuzz_support::require(native->run(step) == mpfr->run(step), "both backends show the same");
    }
    return 0;
}
