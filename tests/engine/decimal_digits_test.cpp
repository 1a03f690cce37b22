// The exact text's fast path, integer arithmetic on the value's bits, against the library's
// correctly rounded conversion (std::to_chars on the native backend, MPFR's on the MPFR backend),
// which shares no code with it; on the native backend, that conversion against printf's.

#include <engine/decimal_digits.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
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
        const engine::BinaryParts nearest =
            engine::binaryParts(ext(("1e" + std::to_string(power)).c_str()));
        for (std::uint64_t step = 1; step <= 100; ++step) {
            for (const std::uint64_t significand :
                { nearest.significand - step, nearest.significand + step }) {
                if (significand >> 63 != 0)
                    expectLibraryDigits(exactValue(significand, nearest.exponent - 63));
            }
        }
    }
}

#ifdef PELLOWIND_EXTENDED_NATIVE
// The C library's digits for the same value, formatted in the "C" locale: an independent
// conversion to check the library path against.
engine::DecimalDigits printfDigits(long double x)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    const locale_t previous = uselocale(cLocale);
    char text[48];
    std::snprintf(text, sizeof text, "%.17Le", x);
    uselocale(previous);
    std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
    for (int i = 2; i < 19; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return { digits, static_cast<int>(std::strtol(text + 20, nullptr, 10)) + 1 };
}

long double fromBits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &significand, 8);
    std::memcpy(raw + 8, &signAndExponent, 2);
    long double x;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

// Outside the fast path the digits must not depend on the locale: printf's decimal point under
// ps_AF is two bytes (U+066B), and reading digits at fixed places in its text gave NUL bytes
// (issue 17). The whole exponent range, denormals included, under that locale (LOCPATH from the
// tests' own locales).
TEST(RoundTo18DigitsByLibrary, MatchesTheCLocalesDigitsUnderAnyLocale)
{
    const locale_t pashto = newlocale(LC_ALL_MASK, "ps_AF.UTF-8", locale_t {});
    ASSERT_NE(pashto, locale_t {}) << "ps_AF.UTF-8 is missing; LOCPATH=" << std::getenv("LOCPATH");
    const locale_t previous = uselocale(pashto);
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> exponents(0, 0x7ffe);
    for (int i = 0; i < sweepSize; ++i) {
        const auto exponent = static_cast<std::uint16_t>(exponents(random));
        std::uint64_t significand = random();
        // Normal values have the integer bit, denormals (exponent 0) have not.
        significand = exponent == 0 ? significand >> 1 : significand | (std::uint64_t { 1 } << 63);
        const long double x = fromBits(significand, exponent);
        if (x == 0)
            continue;
        const engine::DecimalDigits actual =
            engine::roundTo18DigitsByLibrary(Extended::fromLongDouble(x));
        const engine::DecimalDigits expected = printfDigits(x);
        if (actual != expected) {
            ADD_FAILURE() << std::hexfloat << x << ": " << actual.digits << "e" << actual.exponent
                          << " instead of " << expected.digits << "e" << expected.exponent;
            break;
        }
    }
    uselocale(previous);
    freelocale(pashto);
}
#endif

} // namespace
