#include <engine/engine.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Extended;

struct Row
{
    const char *name;
    Extended value;
    const char *expected;
};

template <std::size_t N>
void expectTexts(const std::function<std::string(Extended)> &text, const Row (&rows)[N])
{
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.value), row.expected);
    }
}

std::string tenths(Extended x) { return engine::RoundUpTenths(x, '.'); }

// The metres of one yard, and one inch and three inches as the calculation derives them.
const Extended metresOf1Yard = engine::YardsToMetres(1.0);
const Extended inchesOf254001Centimetres =
    engine::MetresToYards(engine::toDouble(2.54001 * engine::MetresPerCentimetre))
    * engine::InchesPerYard;
const Extended inchesOf3Inches = 3 * engine::YardsPerInch * engine::InchesPerYard;

TEST(RoundUpTenths, RoundsUpToTheNextTenth)
{
    const Row rows[] = {
        { "zero", 0.0L, "0" },
        { "metres of one yard", metresOf1Yard, "1" },
        { "2.5146099", 2.5146099, "2.6" },
        { "on a tenth", 2.5, "2.5" },
        { "double nearest 0.1", 0.1, "0.1" },
        { "carries into the whole number", 2.96, "3" },
        { "centimetres of one yard less the tolerance", (metresOf1Yard - 1e-15L) * 100, "91.5" },
        { "centimetres of one metre less the tolerance", (1 - 1e-15L) * 100, "100" },
        { "double nearest 16.1 lies beyond the tolerance", 16.1, "16.2" },
        { "within the tolerance above a tenth", 2.5L + 0.9e-15L, "2.5" },
        { "beyond the tolerance above a tenth", 2.5L + 1.1e-15L, "2.6" },
        { "within the tolerance above a whole number", 3 + 0.9e-15L, "3" },
        { "beyond the tolerance above a whole number", 3 + 1.1e-15L, "3.1" },
        { "largest whole number", 2147483647.0L, "2147483647" },
        { "largest whole number and a tenth", 2147483647.05L, "2147483647.1" },
        { "magnitude of zero less the tolerance", (0 - 1e-15L) * 100, "0" },
    };
    expectTexts(tenths, rows);
}

TEST(RoundUpTenths, WritesTheGivenSeparator)
{
    EXPECT_EQ(engine::RoundUpTenths(2.5146099, ','), "2,6");
    EXPECT_EQ(engine::RoundUpTenths(2.96, ','), "3");
}

TEST(QuartersText, RoundsUpToTheNextQuarter)
{
    const Row rows[] = {
        { "zero", 0.0L, "" },
        { "half", 0.5, "1/2" },
        { "yards of 3 inches", 3 * engine::YardsPerInch, "1/4" },
        { "one", 1.0, "1 " },
        { "yards of one metre", 1.0936089927904921, "1 1/4" },
        { "on three quarters", 2.75, "2 3/4" },
        { "carries into the whole number", 2.8, "3 " },
        { "just below three quarters", 2.734, "2 3/4" },
        { "any fraction above zero takes the first step", 0x1p-60L, "1/4" },
        { "within the tolerance above a quarter", 0.25L + 0.9e-15L, "1/4" },
        { "beyond the tolerance above a quarter", 0.25L + 1.1e-15L, "1/2" },
        { "within the tolerance above three quarters", 0.75L + 0.9e-15L, "3/4" },
        { "beyond the tolerance above three quarters", 0.75L + 1.1e-15L, "1 " },
        { "largest whole number and a half", 2147483647.5L, "2147483647 1/2" },
    };
    expectTexts(engine::QuartersText, rows);
}

TEST(EighthsText, RoundsUpToTheNextEighth)
{
    const Row rows[] = {
        { "whole number", 36.0, "36 " },
        { "inches of one metre", 39.3699237404577, "39 3/8" },
        { "inches of ten centimetres", 3.93699237404577, "4 " },
        { "on three eighths", 0.375, "3/8" },
        { "98.4248093511443", 98.4248093511443, "98 1/2" },
        { "inches of 2.54001 cm, a few units above one", inchesOf254001Centimetres, "1 1/8" },
        { "inches of 3 inches, just below three", inchesOf3Inches, "3 " },
        { "one unit below a whole number carries", std::nextafter(5.0L, 0.0L), "5 " },
        { "within the tolerance above seven eighths", 0.875L + 0.9e-15L, "7/8" },
        { "beyond the tolerance above seven eighths", 0.875L + 1.1e-15L, "1 " },
        { "zero", 0.0L, "" },
    };
    expectTexts(engine::EighthsText, rows);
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
    const ErrorRow rows[] = {
        { "tenths beyond the 32-bit range", tenths, 2147483648.0L, invalid },
        { "tenths below the 32-bit range", tenths, -2147483649.0L, invalid },
        { "centimetres of 30000000 metres", tenths, 30000000.0L * 100, invalid },
        { "tenths carry past 2147483647", tenths, 2147483647.95L, overflow },
        { "quarters beyond the 32-bit range", engine::QuartersText, 2147483648.0L, invalid },
        { "quarters carry past 2147483647", engine::QuartersText, 2147483647.9L, overflow },
        { "eighths beyond the 32-bit range", engine::EighthsText, 1e10L, invalid },
        { "eighths carry past 2147483647", engine::EighthsText, 2147483647.9L, overflow },
    };
    for (const ErrorRow &row : rows) {
        SCOPED_TRACE(row.name);
        try {
            const std::string text = row.text(row.value);
            ADD_FAILURE() << "no error, text \"" << text << "\"";
        } catch (const engine::EInvalidOp &e) {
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
    const struct
    {
        const char *name;
        Extended value;
        Extended expected;
    } rows[] = {
        { "positive", 2.75L, 0.75L },
        { "negative", -2.75L, -0.75L },
        { "whole number", 3.0L, 0.0L },
        { "beyond the 32-bit range", 4294967296.5L, 0.5L },
        { "a value that has no fraction", 1e30L, 0.0L },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::FractionalPart(row.value), row.expected);
    }
}

TEST(SignedText, PutsAMinusBeforeANonZeroText)
{
    const struct
    {
        const char *name;
        bool negative;
        std::string text;
        const char *expected;
    } rows[] = {
        { "negative yards", true, engine::QuartersText(1.5L), "-1 1/2" },
        { "negative metres", true, engine::RoundUpTenths(1.53, '.'), "-1.6" },
        { "negative fraction alone", true, "3/8", "-3/8" },
        { "empty text", true, "", "" },
        { "zero", true, "0", "0" },
        { "not negative", false, "1.6", "1.6" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::SignedText(row.negative, row.text), row.expected);
    }
}

} // namespace
