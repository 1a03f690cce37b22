// The exact text's fast path, integer arithmetic on the value's parts, against the backend's
// library conversion (glibc's printf on the native backend, MPFR's on the MPFR backend), which
// shares no code with it. The library conversions themselves are checked in
// decimal_conversion_test.cpp.

#include <engine/decimal_digits.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

using engine::Extended;
using testing_support::bitsText;
using testing_support::ext;

#ifdef PELLOWIND_LONG_SWEEPS
constexpr int sweepSize = 5000000;
#else
constexpr int sweepSize = 100000;
#endif

// significand x 2^exponent, exactly.
Extended exactValue(std::uint64_t significand, int exponent)
{
    char text[48];
    std::snprintf(
        text, sizeof text, "0x%llxp%d", static_cast<unsigned long long>(significand), exponent);
    return ext(text);
}

void expectLibraryDigits(Extended x)
{
    const engine::DecimalDigits expected = engine::roundTo18DigitsByLibrary(x);
    const engine::DecimalDigits actual = engine::roundTo18Digits(x);
    if (actual != expected) {
        ADD_FAILURE() << bitsText(x) << ": " << actual.digits << "e" << actual.exponent
                      << " instead of " << expected.digits << "e" << expected.exponent;
    }
    // The sign is not looked at: the exact text passes a negative length as it is.
    const engine::DecimalDigits negative = engine::roundTo18Digits(-x);
    if (negative != expected)
        ADD_FAILURE() << "-" << bitsText(x) << ": " << negative.digits << "e" << negative.exponent;
}

// The integer arithmetic against the library's rounding, over random bits across the exact range
// and a little beyond, values near powers of ten, and short binary fractions (many of which are
// ties at the eighteenth digit).
TEST(RoundTo18Digits, MatchesTheLibrary)
{
    std::mt19937_64 random(20240607);
    std::uniform_int_distribution<int> binaryExponents(-36, 61);
    std::uniform_int_distribution<int> fractionBits(0, 12);
    for (int i = 0; i < sweepSize; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t { 1 } << 63);
        expectLibraryDigits(exactValue(significand, binaryExponents(random) - 63));
        const std::uint64_t whole = (random() >> 4) | 1;
        expectLibraryDigits(exactValue(whole, -fractionBits(random)));
    }
    // The 100 values on either side of the one nearest each power of ten, within its binade.
    for (int power = -10; power < 18; ++power) {
        const engine::ExtendedParts nearest = ext(("1e" + std::to_string(power)).c_str()).parts();
        for (std::uint64_t step = 1; step <= 100; ++step) {
            for (const std::uint64_t significand :
                { nearest.significand - step, nearest.significand + step }) {
                if (significand >> 63 != 0)
                    expectLibraryDigits(
                        exactValue(significand, static_cast<int>(nearest.exponent) - 63));
            }
        }
    }
}

} // namespace
