/*
 * Checks the texts shown for calculated values, which are rounded up to the next tenth, quarter or
 * eighth. A value that lies above a step by less than a tolerance of about 1e-15 mostly keeps that
 * step, so calculation noise does not push it to the next one. expectTexts runs a table of values
 * through one of the wrappers tenths, quarters and eighths. Further tests cover the range errors,
 * the fractional part and the minus sign.
 */
#include <engine/engine.h>
#include <support/engine_texts.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Extended;
using testing_support::ext;

// A literal such as 16.1 is a double before it becomes Extended and brings its double error along,
// while ext takes the number as text. Exchanging the two forms can change the expected result: the
// double 16.1 lies about 1.4e-15 too high and gives "16.2".
struct Row
{
    const char *name;
    Extended value;
    const char *expected;
};

// The text routines are passed by address: on 32-bit Arm a function's address carries the Thumb
// bit, and UBSan takes a reference bound to the function itself for a misaligned one.
template <std::size_t N>
void expectTexts(const std::function<std::string(Extended)> &text, const Row (&rows)[N])
{
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.value), row.expected);
    }
}

// The wrappers give the three support routines the same one-argument form that expectTexts needs;
// tenthsText also takes a separator, which is left at its default here.
std::string tenths(Extended x) { return testing_support::tenthsText(x); }
std::string quarters(Extended x) { return testing_support::quartersText(x); }
std::string eighths(Extended x) { return testing_support::eighthsText(x); }

// The metres of one yard, and one inch and three inches as the calculation derives them.
const Extended metresOf1Yard = engine::YardsToMetres(1.0);
// At 39.3699237404577 inches to the metre, 2.54001 cm is almost exactly one inch. The roundings on
// the way, the one to double included, leave it just above one, so a simplified expression could
// give "1 " in place of the "1 1/8" expected below.
const Extended inchesOf254001Centimetres =
    engine::MetresToYards(engine::toDouble(2.54001 * engine::MetresPerCentimetre))
    * engine::InchesPerYard;
// Written out and not shortened to 3, so that the roundings of both products stay in the value.
const Extended inchesOf3Inches = 3 * engine::YardsPerInch * engine::InchesPerYard;

TEST(RoundUpTenths, RoundsUpToTheNextTenth)
{
    // A step that ends on a whole number drops the decimals: 2.96 goes up to 3.0 and is written
    // "3". In the centimetre rows the tolerance is taken off in metres and then grows a
    // hundredfold with the value, to 1e-13.
    const Row rows[] = {
        { "zero", ext("0.0"), "0" },
        { "metres of one yard", metresOf1Yard, "1" },
        { "2.5146099", 2.5146099, "2.6" },
        { "on a tenth", 2.5, "2.5" },
        { "double nearest 0.1", 0.1, "0.1" },
        { "carries into the whole number", 2.96, "3" },
        { "centimetres of one yard less the tolerance", (metresOf1Yard - ext("1e-15")) * 100,
            "91.5" },
        { "centimetres of one metre less the tolerance", (1 - ext("1e-15")) * 100, "100" },
        { "double nearest 16.1 lies beyond the tolerance", 16.1, "16.2" },
        { "within the tolerance above a tenth", ext("2.5") + ext("0.9e-15"), "2.5" },
        { "beyond the tolerance above a tenth", ext("2.5") + ext("1.1e-15"), "2.6" },
        { "within the tolerance above a whole number", 3 + ext("0.9e-15"), "3" },
        { "beyond the tolerance above a whole number", 3 + ext("1.1e-15"), "3.1" },
        { "largest whole number", ext("2147483647.0"), "2147483647" },
        { "largest whole number and a tenth", ext("2147483647.05"), "2147483647.1" },
        { "magnitude of zero less the tolerance", (0 - ext("1e-15")) * 100, "0" },
    };
    expectTexts(&tenths, rows);
}

TEST(RoundUpTenths, WritesTheGivenSeparator)
{
    EXPECT_EQ(testing_support::tenthsText(2.5146099, ','), "2,6");
    EXPECT_EQ(testing_support::tenthsText(2.96, ','), "3");
}

TEST(WriteQuarters, RoundsUpToTheNextQuarter)
{
    // A whole number is followed by a space even when no fraction comes after it, a fraction alone
    // has no space before it, and zero gives an empty text. The tolerance does not work just above
    // zero: 2^-60, about 8.7e-19, is far smaller and still gives "1/4".
    const Row rows[] = {
        { "zero", ext("0.0"), "" },
        { "half", 0.5, "1/2" },
        { "yards of 3 inches", 3 * engine::YardsPerInch, "1/4" },
        { "one", 1.0, "1 " },
        { "yards of one metre", 1.0936089927904921, "1 1/4" },
        { "on three quarters", 2.75, "2 3/4" },
        { "carries into the whole number", 2.8, "3 " },
        { "just below three quarters", 2.734, "2 3/4" },
        { "any fraction above zero takes the first step", ext("0x1p-60"), "1/4" },
        { "within the tolerance above a quarter", ext("0.25") + ext("0.9e-15"), "1/4" },
        { "beyond the tolerance above a quarter", ext("0.25") + ext("1.1e-15"), "1/2" },
        { "within the tolerance above three quarters", ext("0.75") + ext("0.9e-15"), "3/4" },
        { "beyond the tolerance above three quarters", ext("0.75") + ext("1.1e-15"), "1 " },
        { "largest whole number and a half", ext("2147483647.5"), "2147483647 1/2" },
    };
    expectTexts(&quarters, rows);
}

TEST(WriteEighths, RoundsUpToTheNextEighth)
{
    // Fractions are written in lowest terms: 98.42 goes up to 98 and four eighths, shown as "98
    // 1/2". The value 0x9fffffffffffffffp-61 is 5 - 2^-61, the last extended value before 5.
    const Row rows[] = {
        { "whole number", 36.0, "36 " },
        { "inches of one metre", 39.3699237404577, "39 3/8" },
        { "inches of ten centimetres", 3.93699237404577, "4 " },
        { "on three eighths", 0.375, "3/8" },
        { "98.4248093511443", 98.4248093511443, "98 1/2" },
        { "inches of 2.54001 cm, a few units above one", inchesOf254001Centimetres, "1 1/8" },
        { "inches of 3 inches, just below three", inchesOf3Inches, "3 " },
        { "one unit below a whole number carries", ext("0x9fffffffffffffffp-61"), "5 " },
        { "within the tolerance above seven eighths", ext("0.875") + ext("0.9e-15"), "7/8" },
        { "beyond the tolerance above seven eighths", ext("0.875") + ext("1.1e-15"), "1 " },
        { "zero", ext("0.0"), "" },
    };
    expectTexts(&eighths, rows);
}

TEST(RoundedTexts, RaiseTheIntegerRangeErrors)
{
    struct ErrorRow
    {
        const char *name;
        std::function<std::string(Extended)> text;
        Extended value;
        const char *message;
    };
    const char *invalid = "Invalid floating point operation";
    const char *overflow = "Integer overflow";
    // Two different faults: a whole part that does not fit 32 bits is an invalid operation, while
    // 2147483647.95 fits at first and overflows when rounding up carries one into the whole
    // number.
    const ErrorRow rows[] = {
        { "tenths beyond the 32-bit range", &tenths, ext("2147483648.0"), invalid },
        { "tenths below the 32-bit range", &tenths, -ext("2147483649.0"), invalid },
        { "centimetres of 30000000 metres", &tenths, ext("30000000.0") * 100, invalid },
        { "tenths carry past 2147483647", &tenths, ext("2147483647.95"), overflow },
        { "quarters beyond the 32-bit range", &quarters, ext("2147483648.0"), invalid },
        { "quarters carry past 2147483647", &quarters, ext("2147483647.9"), overflow },
        { "eighths beyond the 32-bit range", &eighths, ext("1e10"), invalid },
        { "eighths carry past 2147483647", &eighths, ext("2147483647.9"), overflow },
    };
    for (const ErrorRow &row : rows) {
        SCOPED_TRACE(row.name);
        try {
            const std::string text = row.text(row.value);
            ADD_FAILURE() << "no error, text \"" << text << "\"";
        } catch (const engine::EInvalidOp &e) {
            // The handler shows which class was raised; comparing the row's message with it checks
            // that this was the class the row expects.
            EXPECT_STREQ(row.message, invalid);
            EXPECT_EQ(e.message(), invalid);
        } catch (const engine::EIntOverflow &e) {
            EXPECT_STREQ(row.message, overflow);
            EXPECT_EQ(e.message(), overflow);
        }
    }
}

TEST(FractionalPart, KeepsTheSignAndNeedsNoIntegerRange)
{
    // The cut is towards zero, so -2.75 leaves -0.75 and not 0.25. At 1e30 neighbouring extended
    // values are more than 1 apart, so no fraction can exist.
    const struct
    {
        const char *name;
        Extended value;
        Extended expected;
    } rows[] = {
        { "positive", ext("2.75"), ext("0.75") },
        { "negative", -ext("2.75"), -ext("0.75") },
        { "whole number", ext("3.0"), ext("0.0") },
        { "beyond the 32-bit range", ext("4294967296.5"), ext("0.5") },
        { "a value that has no fraction", ext("1e30"), ext("0.0") },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::FractionalPart(row.value), row.expected);
    }
}

TEST(MakeSigned, PutsAMinusBeforeANonZeroText)
{
    // The texts are made from magnitudes and get their sign afterwards, so negative values round
    // away from zero: 1.53 gives "1.6" and then "-1.6". An empty text and "0" stay without a
    // minus.
    const struct
    {
        const char *name;
        bool negative;
        std::string text;
        const char *expected;
    } rows[] = {
        { "negative yards", true, quarters(ext("1.5")), "-1 1/2" },
        { "negative metres", true, tenths(1.53), "-1.6" },
        { "negative fraction alone", true, "3/8", "-3/8" },
        { "empty text", true, "", "" },
        { "zero", true, "0", "0" },
        { "not negative", false, "1.6", "1.6" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(testing_support::signedText(row.negative, row.text), row.expected);
    }
}

} // namespace
