/*
 * Checks the text written for an extended value, character for character, over tables of named
 * rows. Each test builds its table of values and expected strings and hands it to the array form
 * of expectTexts, which passes it on to the pointer form, where the comparison is made. The length
 * table builds its values through small conversion helpers that round to double where the
 * calculation does; the other tables read theirs from decimal or hexadecimal text. The tables
 * share no state, so the tests may run in any order.
 */
#include <engine/engine.h>
#include <support/engine_texts.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Extended;
using testing_support::ext;

// One case of a table. The two pointers are not owned: the tables here fill them with string
// literals, which outlive the rows.
struct Row
{
    const char *name;
    Extended value;
    const char *expected;
};

// Checks the half-open range from begin up to, but not including, end. A mismatch does not stop
// the loop, so one run reports every wrong row.
void expectTexts(const Row *begin, const Row *end, char separator = '.')
{
    for (const Row *row = begin; row != end; ++row) {
        // All rows fail at the same source line, so the trace is what tells them apart.
        SCOPED_TRACE(row->name);
        EXPECT_EQ(testing_support::exactText(row->value, separator), row->expected);
    }
}

// Takes the row count from the array's type, so a row can be added without changing a number. The
// call inside passes two pointers and therefore picks the overload above, not this template again.
template <std::size_t N> void expectTexts(const Row (&rows)[N], char separator = '.')
{
    expectTexts(rows, rows + N, separator);
}

// The lengths as the calculation holds them: typed values are doubles, conversions return doubles,
// and the derived units are extended products.
Extended metresOfYards(Extended yards) { return engine::YardsToMetres(engine::toDouble(yards)); }

// The argument is cut to 53 significant bits before the division or product, so an extended length
// such as 10 centimetres in metres enters as the calculation would hold it.
Extended yardsOfMetres(Extended metres) { return engine::MetresToYards(engine::toDouble(metres)); }

Extended centimetresOf(Extended metres) { return metres * engine::CentimetresPerMetre; }

Extended inchesOf(Extended yards) { return yards * engine::InchesPerYard; }

TEST(ExactText, WritesTheConvertedLengths)
{
    // 3 inches are 3/36 of a yard, a fraction without end. Its text stops after 15 significant
    // digits, and the zero after the point is not one of them: 0.0833333333333333.
    const Extended yardsOf3Inches = 3 * engine::YardsPerInch;
    const Extended yardsOf12Inches = 12 * engine::YardsPerInch;
    const Extended metresOf10Centimetres = 10.0 * engine::MetresPerCentimetre;
    // 2.54001 centimetres is one inch at the ratio used here, 91.44036 / 36, so going back through
    // metres and yards must give the text 1 despite the binary rounding on the way.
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
        { "zero", ext("0.0"), "0" },
        { "negative zero", -ext("0.0"), "0" },
    };
    expectTexts(rows);
}

// The choice follows rounding, not the raw value. 9.999999999999995e-5 lies below 0.0001 but
// rounds up to it and is written fixed; 999999999999999.5 has 15 integer digits but rounds to
// 10^15 and becomes 1E15.
TEST(ExactText, ChoosesTheNotationByTheRoundedMagnitude)
{
    const Row rows[] = {
        { "0.0001, smallest fixed", ext("0.0001"), "0.0001" },
        { "just below 0.0001, rounds up to it", ext("9.999999999999995e-5"), "0.0001" },
        { "below 0.0001", ext("9.999999999999994e-5"), "9.99999999999999E-5" },
        { "1.5e-7", ext("1.5e-7"), "1.5E-7" },
        { "zeros after the separator", ext("0.00012345"), "0.00012345" },
        { "15 integer digits", ext("999999999999999.4"), "999999999999999" },
        { "carries to 10^15", ext("999999999999999.5"), "1E15" },
        { "10^15", ext("1e15"), "1E15" },
        { "integer with trailing zeros", ext("120000000000000.0"), "120000000000000" },
        { "1e20", ext("1e20"), "1E20" },
        { "16 integer digits", ext("123456789012345678.0"), "1.23456789012346E17" },
        { "largest extended", ext("0xffffffffffffffffp16320"), "1.18973149535723E4932" },
        { "smallest denormal", ext("0x1p-16445"), "3.64519953188247E-4951" },
        { "negative fixed", -ext("2.75"), "-2.75" },
        { "negative below one", -ext("0.0833333333333333"), "-0.0833333333333333" },
        { "negative scientific", -ext("1.5e-7"), "-1.5E-7" },
        { "negative carry to 10^15", -ext("999999999999999.5"), "-1E15" },
    };
    expectTexts(rows);
}

// The 18-digit rounding can make the sixteenth digit a 5 that the value itself does not have, and
// then the second stage rounds up where a single rounding to 15 digits would not.
TEST(ExactText, RoundsTo18DigitsThenTo15)
{
    // The ties are exact in 64 bits, so the even rule decides them: 123456789012345499.5 goes to
    // ...500, whose sixteenth digit 5 then lifts the result to ...346. 0xf423ffffffffffffp-44 is
    // 2^-44 below 1000000, too close for 18 digits to show, so the nines carry into a seventh
    // integer digit.
    const Row rows[] = {
        { "...4996 becomes ...500 and rounds up", ext("0.1234567890123454996"),
            "0.123456789012346" },
        { "...4994 stays ...499 and rounds down", ext("0.1234567890123454994"),
            "0.123456789012345" },
        { "sixteenth digit 5 rounds up", ext("1.234567890123455"), "1.23456789012346" },
        { "tie at 18 digits to even, upwards", ext("123456789012345499.5"), "1.23456789012346E17" },
        { "tie at 18 digits to even, downwards", ext("123456789012345498.5"),
            "1.23456789012345E17" },
        { "tie beyond the exact range, upwards", ext("1234567890123454995.0"),
            "1.23456789012346E18" },
        { "tie beyond the exact range, downwards", ext("1234567890123454985.0"),
            "1.23456789012345E18" },
        { "18-digit rounding carries into the exponent", ext("0xf423ffffffffffffp-44"), "1000000" },
        { "15-digit rounding carries", ext("9.999999999999995"), "10" },
    };
    expectTexts(rows);
}

// The separator replaces the point in both notations and is left out when no fraction digits
// remain, as in 36.
TEST(ExactText, WritesTheGivenSeparator)
{
    const Row rows[] = {
        { "fixed", ext("2.75"), "2,75" },
        { "below one", ext("0.0001"), "0,0001" },
        { "scientific", ext("1.5e-7"), "1,5E-7" },
        { "whole number has none", ext("36.0"), "36" },
    };
    expectTexts(rows, ',');
}

// Expected texts worked out by exact rational arithmetic from the bits of each value.
TEST(ExactText, MatchesRationalArithmetic)
{
    // Each significand has 16 hexadecimal digits with the top bit set, filling the 64 bits
    // exactly, so reading the input adds no rounding. The magnitudes fall on both sides of the two
    // notation limits: 8.19E-5 is scientific, while 662565291354186, still below 10^15, is fixed.
    const Row rows[] = {
        { "near 1e-12", ext("0xB76E9D129018775Ap-103"), "1.30336334959449E-12" },
        { "near 1e-9", ext("0x8F6A06117DAB7AD2p-93"), "1.04347531374714E-9" },
        { "near 1e-5", -ext("0xE5B3A6CC9253F6B7p-80"), "-1.36912920416833E-5" },
        { "near 1e-4", -ext("0xABD9CF26BDA513BDp-77"), "-8.19448552744234E-5" },
        { "near 1e-3", ext("0x830416044826F652p-73"), "0.000999572455967538" },
        { "near 1e0", ext("0xF16299679756A036p-63"), "1.88582150991595" },
        { "near 1e2", ext("0xDA8EC5B0EA81606Dp-57"), "109.278852013231" },
        { "near 1e7", ext("0x8580427BDE574F6Dp-40"), "8749122.48386141" },
        { "near 1e14", -ext("0x9B9810298DCCEAB0p-17"), "-85538704246502.5" },
        { "near 1e15", -ext("0x96A660353A1290FCp-14"), "-662565291354186" },
        { "near 1e16", ext("0xA142D1F4267133EEp-10"), "1.13477351905434E16" },
        { "near 1e19", ext("0xA74D6315A1B018A7p0"), "1.20554007220988E19" },
        { "near 1e25", -ext("0x8EDD2C2C7DC7ABBEp20"), "-1.07944952650418E25" },
    };
    expectTexts(rows);
}

} // namespace
