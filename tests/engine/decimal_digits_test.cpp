// The exact text's fast path, which exists on the native backend only: integer arithmetic on the
// bits of the x87 format.

#include <engine/decimal_digits.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

using engine::Extended;

#ifdef PELLOWIND_LONG_SWEEPS
constexpr int sweepSize = 5000000;
#else
constexpr int sweepSize = 100000;
#endif

void expectLibraryDigits(long double x)
{
    const engine::DecimalDigits expected =
        engine::roundTo18DigitsByLibrary(Extended::fromLongDouble(x));
    const engine::DecimalDigits actual = engine::roundTo18Digits(Extended::fromLongDouble(x));
    if (actual != expected) {
        ADD_FAILURE() << std::hexfloat << x << ": " << actual.digits << "e" << actual.exponent
                      << " instead of " << expected.digits << "e" << expected.exponent;
    }
}

// The integer arithmetic against the C library's rounding, over random bits across the exact range
// and a little beyond, values near powers of ten, and short binary fractions (many of which are
// ties at the eighteenth digit).
TEST(RoundTo18Digits, MatchesTheCLibrary)
{
    std::mt19937_64 random(20240607);
    std::uniform_int_distribution<int> binaryExponents(-36, 61);
    std::uniform_int_distribution<int> fractionBits(0, 12);
    for (int i = 0; i < sweepSize; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t { 1 } << 63);
        expectLibraryDigits(
            std::ldexp(static_cast<long double>(significand), binaryExponents(random) - 63));
        const std::uint64_t whole = random() >> 4;
        expectLibraryDigits(std::ldexp(static_cast<long double>(whole), -fractionBits(random)));
    }
    for (long double power = 1e-10L; power < 1e18L; power *= 10) {
        long double below = power;
        long double above = power;
        for (int step = 0; step < 100; ++step) {
            expectLibraryDigits(below = std::nextafter(below, 0.0L));
            expectLibraryDigits(above = std::nextafter(above, 1e30L));
        }
    }
}

} // namespace
