// Reading texts of 10^4 to 10^6 bytes, of every shape a paste could have: the time must grow
// linearly with the length (the BigO line of each family), and each ends in a length or an error.

#include <engine/engine.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

std::string repeated(std::size_t n, const std::string &pattern)
{
    std::string text;
    text.reserve(n + pattern.size());
    while (text.size() < n)
        text += pattern;
    text.resize(n);
    return text;
}

// The pieces one after the other. (Chains of + on strings draw a false -Wrestrict from g++ 12.)
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

struct LongText
{
    const char *shape;
    std::string (*make)(std::size_t n);
};

// Each text is n bytes long.
const LongText longTexts[] = {
    { "whole digits", [](std::size_t n) { return repeated(n, "123456789"); } },
    { "fraction digits",
        [](std::size_t n) {
            return joined({ "0.", repeated(n - 2, "123456789") });
        } },
    { "digits and a negative exponent",
        [](std::size_t n) {
            const std::string exponent = "e-" + std::to_string(n);
            return joined({ repeated(n - exponent.size(), "123456789"), exponent });
        } },
    // 1 + 2^-64, halfway between two extended values, then zeros and a 1 at the very end that
    // decides the rounding.
    { "tie decided by the last digit",
        [](std::size_t n) {
            const std::string tie =
                "1.0000000000000000000542101086242752217003726400434970855712890625";
            return joined({ tie, std::string(n - tie.size() - 1, '0'), "1" });
        } },
    // Values at the edges of the extended range, whatever the number of digits.
    { "digits of a value near the largest",
        [](std::size_t n) {
            const std::string exponent = "e-" + std::to_string(n - 4900);
            return joined({ repeated(n - exponent.size(), "123456789"), exponent });
        } },
    { "digits of a value below the smallest",
        [](std::size_t n) {
            const std::string exponent = "e-" + std::to_string(n + 4940);
            return joined({ repeated(n - exponent.size(), "123456789"), exponent });
        } },
    { "zeros after the separator",
        [](std::size_t n) {
            return joined({ "0.", std::string(n - 3, '0'), "1" });
        } },
    { "leading zeros",
        [](std::size_t n) {
            return joined({ std::string(n - 3, '0'), "2.5" });
        } },
    { "exponent digits",
        [](std::size_t n) {
            return joined({ "1e", std::string(n - 3, '0'), "1" });
        } },
    { "spaces around",
        [](std::size_t n) {
            return joined({ std::string(n / 2, ' '), "2.5", std::string(n - n / 2 - 3, ' ') });
        } },
    { "spaces in a mixed number",
        [](std::size_t n) {
            return joined({ "2", std::string(n - 4, ' '), "3/4" });
        } },
    { "zeros in a denominator",
        [](std::size_t n) {
            return joined({ "1/", std::string(n - 3, '0'), "2" });
        } },
    { "separators", [](std::size_t n) { return std::string(n, '.'); } },
    { "slashes", [](std::size_t n) { return repeated(n, "1/"); } },
    { "vulgar fractions", [](std::size_t n) { return repeated(n, "1\xBD"); } },
    { "mixed junk",
        [](std::size_t n) {
            std::string text;
            std::uint32_t x = 12345;
            while (text.size() < n) {
                x = x * 1103515245 + 12345;
                text += "0123456789 .,/-+eE$\xBC\xBD\xBE\tx"[(x >> 16) % 25];
            }
            return text;
        } },
};

// What the reading gave, for the label: the length or the error's message.
std::string readingOf(const std::string &text)
{
    try {
        char value[32];
        std::snprintf(value, sizeof value, "%.17g", engine::ReadLength(text, '.'));
        return value;
    } catch (const engine::Exception &error) {
        return error.message();
    }
}

void readLongText(benchmark::State &state, const LongText *longText)
{
    const std::string text = longText->make(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readingOf(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetLabel(readingOf(text));
}

const bool registered = [] {
    for (const LongText &longText : longTexts) {
        // "BM_ReadLongText/whole-digits/1000000": no spaces, so the names filter easily.
        std::string name = std::string("BM_ReadLongText/") + longText.shape;
        std::replace(name.begin(), name.end(), ' ', '-');
        benchmark::RegisterBenchmark(name.c_str(), readLongText, &longText)
            ->RangeMultiplier(10)
            ->Range(10'000, 1'000'000)
            ->Unit(benchmark::kMicrosecond)
            ->Complexity(benchmark::oN);
    }
    return true;
}();

} // namespace
