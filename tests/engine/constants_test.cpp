#include <engine/engine.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

namespace {

using engine::Extended;
using testing_support::ext;

// Expected values worked out as the exact rational rounded to 64 bits (ties to even), written as
// the 64-bit significand in hexadecimal and its power of two.
TEST(Constants, AreTheNearestExtendedValues)
{
    const struct
    {
        const char *name;
        Extended value;
        const char *expected;
    } rows[] = {
        { "1/36", engine::YardsPerInch, "0xe38e38e38e38e38ep-69" },
        { "1/91.44036", engine::YardsPerCentimetre, "0xb32d492588ab57a7p-70" },
        { "2.54001", engine::CentimetresPerInch, "0xa28f861a60d4562ep-62" },
        { "0.01", engine::MetresPerCentimetre, "0xa3d70a3d70a3d70ap-70" },
        { "10^-15", engine::Epsilon, "0x901d7cf73ab0acd9p-113" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value, ext(row.expected));
    }
}

// Each threshold is the step plus Epsilon rounded once; Epsilon itself is already rounded, so the
// sum is not the nearest value of step + 10^-15 by construction. It is for every step, as checked
// here against the decimals the thresholds stand for.
TEST(Constants, StepThresholdsAreTheNearestValuesOfTheirDecimals)
{
    const struct
    {
        int numerator;
        int denominator;
        const char *decimal;
    } rows[] = {
        { 1, 8, "0.125000000000001" },
        { 1, 4, "0.250000000000001" },
        { 3, 8, "0.375000000000001" },
        { 1, 2, "0.500000000000001" },
        { 5, 8, "0.625000000000001" },
        { 3, 4, "0.750000000000001" },
        { 7, 8, "0.875000000000001" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.decimal);
        EXPECT_EQ(engine::stepThreshold(row.numerator, row.denominator), ext(row.decimal));
    }
}

} // namespace
