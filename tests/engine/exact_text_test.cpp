#include <engine/decimal_digits.h>
#include <engine/engine.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using engine::ExactText;
using engine::Extended;

struct Row
{
    const char *name;
    Extended value;
    const char *expected;
};

void expectTexts(const Row *begin, const Row *end, char separator = '.')
{
    for (const Row *row = begin; row != end; ++row) {
        SCOPED_TRACE(row->name);
        EXPECT_EQ(ExactText(row->value, separator), row->expected);
    }
}

template <std::size_t N> void expectTexts(const Row (&rows)[N], char separator = '.')
{
    expectTexts(rows, rows + N, separator);
}

// The lengths as the calculation holds them: typed values are doubles, conversions return doubles,
// and the derived units are extended products.
Extended metresOfYards(Extended yards) { return engine::YardsToMetres(engine::toDouble(yards)); }

Extended yardsOfMetres(Extended metres) { return engine::MetresToYards(engine::toDouble(metres)); }

Extended centimetresOf(Extended metres) { return metres * engine::CentimetresPerMetre; }

Extended inchesOf(Extended yards) { return yards * engine::InchesPerYard; }

TEST(ExactText, WritesTheConvertedLengths)
{
    const Extended yardsOf3Inches = 3 * engine::YardsPerInch;
    const Extended yardsOf12Inches = 12 * engine::YardsPerInch;
    const Extended metresOf10Centimetres = 10.0 * engine::MetresPerCentimetre;
    const Extended metresOf254001Centimetres = 2.54001 * engine::MetresPerCentimetre;
    const Row rows[] = {
        { "1 yard in inches", inchesOf(1.0), "36" },
        { "1 yard in metres", metresOfYards(1.0), "0.9144036" },
        { "1 yard in centimetres", centimetresOf(metresOfYards(1.0)), "91.44036" },
        { "2 3/4 yards in inches", inchesOf(2.75), "99" },
        { "2 3/4 yards in metres", metresOfYards(2.75), "2.5146099" },
        { "2 3/4 yards in centimetres", centimetresOf(metresOfYards(2.75)), "251.46099" },
        { "3 inches in yards", yardsOf3Inches, "0.0833333333333333" },
        { "3 inches in metres", metresOfYards(yardsOf3Inches), "0.0762003" },
        { "3 inches in centimetres", centimetresOf(metresOfYards(yardsOf3Inches)), "7.62003" },
        { "12 inches in yards", yardsOf12Inches, "0.333333333333333" },
        { "12 inches in metres", metresOfYards(yardsOf12Inches), "0.3048012" },
        { "12 inches in centimetres", centimetresOf(metresOfYards(yardsOf12Inches)), "30.48012" },
        { "1 metre in yards", yardsOfMetres(1.0), "1.09360899279049" },
        { "1 metre in inches", inchesOf(yardsOfMetres(1.0)), "39.3699237404577" },
        { "1 metre in centimetres", centimetresOf(1.0), "100" },
        { "0.9144036 metres in yards", yardsOfMetres(0.9144036), "1" },
        { "0.9144036 metres in inches", inchesOf(yardsOfMetres(0.9144036)), "36" },
        { "0.9144036 metres in centimetres", centimetresOf(0.9144036), "91.44036" },
        { "10 centimetres in metres", metresOf10Centimetres, "0.1" },
        { "10 centimetres in yards", yardsOfMetres(metresOf10Centimetres), "0.109360899279049" },
        { "10 centimetres in inches", inchesOf(yardsOfMetres(metresOf10Centimetres)),
            "3.93699237404577" },
        { "2.54001 centimetres in metres", metresOf254001Centimetres, "0.0254001" },
        { "2.54001 centimetres in yards", yardsOfMetres(metresOf254001Centimetres),
            "0.0277777777777778" },
        { "2.54001 centimetres in inches", inchesOf(yardsOfMetres(metresOf254001Centimetres)),
            "1" },
        { "16.1 metres in yards", yardsOfMetres(16.1), "17.6071047839269" },
        { "16.1 metres in inches", inchesOf(yardsOfMetres(16.1)), "633.855772221369" },
        { "16.1 metres in centimetres", centimetresOf(16.1), "1610" },
        { "30000000 metres in centimetres", centimetresOf(30000000.0), "3000000000" },
        { "zero", 0.0L, "0" },
        { "negative zero", -0.0L, "0" },
    };
    expectTexts(rows);
}

TEST(ExactText, ChoosesTheNotationByTheRoundedMagnitude)
{
    const Row rows[] = {
        { "0.0001, smallest fixed", 0.0001L, "0.0001" },
        { "just below 0.0001, rounds up to it", 9.999999999999995e-5L, "0.0001" },
        { "below 0.0001", 9.999999999999994e-5L, "9.99999999999999E-5" },
        { "1.5e-7", 1.5e-7L, "1.5E-7" },
        { "zeros after the separator", 0.00012345L, "0.00012345" },
        { "15 integer digits", 999999999999999.4L, "999999999999999" },
        { "carries to 10^15", 999999999999999.5L, "1E15" },
        { "10^15", 1e15L, "1E15" },
        { "integer with trailing zeros", 120000000000000.0L, "120000000000000" },
        { "1e20", 1e20L, "1E20" },
        { "16 integer digits", 123456789012345678.0L, "1.23456789012346E17" },
        { "largest extended", std::numeric_limits<Extended>::max(), "1.18973149535723E4932" },
        { "smallest denormal", std::numeric_limits<Extended>::denorm_min(),
            "3.64519953188247E-4951" },
        { "negative fixed", -2.75L, "-2.75" },
        { "negative below one", -0.0833333333333333L, "-0.0833333333333333" },
        { "negative scientific", -1.5e-7L, "-1.5E-7" },
        { "negative carry to 10^15", -999999999999999.5L, "-1E15" },
    };
    expectTexts(rows);
}

// The 18-digit rounding can make the sixteenth digit a 5 that the value itself does not have, and
// then the second stage rounds up where a single rounding to 15 digits would not.
TEST(ExactText, RoundsTo18DigitsThenTo15)
{
    const Row rows[] = {
        { "...4996 becomes ...500 and rounds up", 0.1234567890123454996L, "0.123456789012346" },
        { "...4994 stays ...499 and rounds down", 0.1234567890123454994L, "0.123456789012345" },
        { "sixteenth digit 5 rounds up", 1.234567890123455L, "1.23456789012346" },
        { "tie at 18 digits to even, upwards", 123456789012345499.5L, "1.23456789012346E17" },
        { "tie at 18 digits to even, downwards", 123456789012345498.5L, "1.23456789012345E17" },
        { "tie beyond the exact range, upwards", 1234567890123454995.0L, "1.23456789012346E18" },
        { "tie beyond the exact range, downwards", 1234567890123454985.0L, "1.23456789012345E18" },
        { "18-digit rounding carries into the exponent", std::nextafter(1e6L, 0.0L), "1000000" },
        { "15-digit rounding carries", 9.999999999999995L, "10" },
    };
    expectTexts(rows);
}

TEST(ExactText, WritesTheGivenSeparator)
{
    const Row rows[] = {
        { "fixed", 2.75L, "2,75" },
        { "below one", 0.0001L, "0,0001" },
        { "scientific", 1.5e-7L, "1,5E-7" },
        { "whole number has none", 36.0L, "36" },
    };
    expectTexts(rows, ',');
}

// Expected texts worked out by exact rational arithmetic from the bits of each value.
TEST(ExactText, MatchesRationalArithmetic)
{
    const Row rows[] = {
        { "near 1e-12", 0xB76E9D129018775Ap-103L, "1.30336334959449E-12" },
        { "near 1e-9", 0x8F6A06117DAB7AD2p-93L, "1.04347531374714E-9" },
        { "near 1e-5", -0xE5B3A6CC9253F6B7p-80L, "-1.36912920416833E-5" },
        { "near 1e-4", -0xABD9CF26BDA513BDp-77L, "-8.19448552744234E-5" },
        { "near 1e-3", 0x830416044826F652p-73L, "0.000999572455967538" },
        { "near 1e0", 0xF16299679756A036p-63L, "1.88582150991595" },
        { "near 1e2", 0xDA8EC5B0EA81606Dp-57L, "109.278852013231" },
        { "near 1e7", 0x8580427BDE574F6Dp-40L, "8749122.48386141" },
        { "near 1e14", -0x9B9810298DCCEAB0p-17L, "-85538704246502.5" },
        { "near 1e15", -0x96A660353A1290FCp-14L, "-662565291354186" },
        { "near 1e16", 0xA142D1F4267133EEp-10L, "1.13477351905434E16" },
        { "near 1e19", 0xA74D6315A1B018A7p0L, "1.20554007220988E19" },
        { "near 1e25", -0x8EDD2C2C7DC7ABBEp20L, "-1.07944952650418E25" },
    };
    expectTexts(rows);
}

TEST(ExactText, WritesInfinityAndNaNAsWords)
{
    const Row rows[] = {
        { "infinity", std::numeric_limits<Extended>::infinity(), "INF" },
        { "negative infinity", -std::numeric_limits<Extended>::infinity(), "-INF" },
        { "NaN", std::numeric_limits<Extended>::quiet_NaN(), "NAN" },
    };
    expectTexts(rows);
}

#ifdef PELLOWIND_LONG_SWEEPS
constexpr int sweepSize = 5000000;
#else
constexpr int sweepSize = 100000;
#endif

void expectLibraryDigits(Extended x)
{
    const engine::DecimalDigits expected = engine::roundTo18DigitsByLibrary(x);
    const engine::DecimalDigits actual = engine::roundTo18Digits(x);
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
            std::ldexp(static_cast<Extended>(significand), binaryExponents(random) - 63));
        const std::uint64_t whole = random() >> 4;
        expectLibraryDigits(std::ldexp(static_cast<Extended>(whole), -fractionBits(random)));
    }
    for (Extended power = 1e-10L; power < 1e18L; power *= 10) {
        Extended below = power;
        Extended above = power;
        for (int step = 0; step < 100; ++step) {
            expectLibraryDigits(below = std::nextafter(below, 0.0L));
            expectLibraryDigits(above = std::nextafter(above, 1e30L));
        }
    }
}

} // namespace
