// The fuzzers trust these checkers to tell a well-formed text from any other; they must accept
// what the program writes and nothing near it.

#include <support/extended_values.h>
#include <support/text_formats.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Extended;
using testing_support::ext;

// An empty value means the checker must refuse the text, which is not the same as reading it as
// zero.
struct Row
{
    std::string text;
    std::optional<Extended> value;
};

TEST(TextFormats, ExactText)
{
    // At most 15 significant digits, in fixed notation from 0.0001 to below 1E15 and with an
    // exponent outside that range. So 1E-5 and 1E15 pass, while 0.00001 and 1E14 are refused: each
    // would be a second spelling of a value that already has its one text. Trailing zeros, a plus
    // sign and leading zeros in the exponent are refused for the same reason.
    const Row rows[] = {
        { "0", ext("0.0") },
        { "36", ext("36.0") },
        { "0.9144036", ext("0.9144036") },
        { "0.0833333333333333", ext("0.0833333333333333") },
        { "0.0001", ext("0.0001") },
        { "-137.16054", -ext("137.16054") },
        { "100000000000000", ext("1e14") },
        { "123456789012345", ext("123456789012345.0") },
        { "1E20", ext("1e20") },
        { "1E15", ext("1e15") },
        { "1.5E-7", ext("1.5e-7") },
        { "1E-5", ext("1e-5") },
        { "-1.23456789012346E17", -ext("1.23456789012346e17") },
        { "1.18973149535723E4932", ext("1.18973149535723e4932") },
        { "-0", std::nullopt },
        { "", std::nullopt },
        { "-", std::nullopt },
        { "00", std::nullopt },
        { "01", std::nullopt },
        { "1.", std::nullopt },
        { ".5", std::nullopt },
        { "2.50", std::nullopt },
        { "0.00001", std::nullopt },
        { "1234567890123456", std::nullopt },
        { "1.23456789012345", ext("1.23456789012345") },
        { "1.234567890123456", std::nullopt },
        { "1E14", std::nullopt },
        { "1E-4", std::nullopt },
        { "1E+20", std::nullopt },
        { "1E020", std::nullopt },
        { "1E", std::nullopt },
        { "10E20", std::nullopt },
        { "1.50E20", std::nullopt },
        { "1e20", std::nullopt },
        { " 36", std::nullopt },
        { "36 ", std::nullopt },
        { "2,5", std::nullopt },
        { "INF", std::nullopt },
        { "NAN", std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        // Two optionals are equal when both are empty or both hold equal values, so one comparison
        // serves accepted and refused rows alike.
        EXPECT_EQ(testing_support::exactTextValue(row.text, '.'), row.value);
    }
    EXPECT_EQ(testing_support::exactTextValue("2,5", ','), ext("2.5"));
    // Only the separator passed in counts: a point is refused once a comma is asked for.
    EXPECT_EQ(testing_support::exactTextValue("2.5", ','), std::nullopt);
}

TEST(TextFormats, TenthsText)
{
    // One decimal at most, and not a zero: 2 is written without it. The whole part ends at
    // 2147483647, the largest signed 32-bit integer, but may still carry a tenth, so 2147483647.1
    // passes and 2147483648 does not.
    const Row rows[] = {
        { "0", ext("0.0") },
        { "1", ext("1.0") },
        { "91.5", ext("91.5") },
        { "-1.6", -ext("1.6") },
        { "-0.5", -ext("0.5") },
        { "2147483647.1", ext("2147483647.1") },
        { "-0", std::nullopt },
        { "", std::nullopt },
        { "2.0", std::nullopt },
        { "2.", std::nullopt },
        { "2.55", std::nullopt },
        { "02", std::nullopt },
        { ".5", std::nullopt },
        { "2147483648", std::nullopt },
        { "-", std::nullopt },
        { "+1", std::nullopt },
        { "1 ", std::nullopt },
        { "1,5", std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(testing_support::tenthsTextValue(row.text, '.'), row.value);
    }
    EXPECT_EQ(testing_support::tenthsTextValue("2,6", ','), ext("2.6"));
}

TEST(TextFormats, QuartersAndEighthsTexts)
{
    // Zero is the empty text, and a whole number keeps the space that would come before its
    // fraction, so "1 " is read and "1" is refused. Fractions stand in lowest terms, and a zero
    // whole part is left out. The sign covers both parts: -1 1/2 is -(1 + 0.5).
    const Row quarters[] = {
        { "", ext("0.0") },
        { "1/4", ext("0.25") },
        { "1 ", ext("1.0") },
        { "2 3/4", ext("2.75") },
        { "-1 1/2", -ext("1.5") },
        { "-1/4", -ext("0.25") },
        { "2147483647 ", ext("2147483647.0") },
        { "-", std::nullopt },
        { "1", std::nullopt },
        { "0 1/4", std::nullopt },
        { "2 2/4", std::nullopt },
        { "3/8", std::nullopt },
        { "2  3/4", std::nullopt },
        { " 3/4", std::nullopt },
        { "2 3/4 ", std::nullopt },
        { "2147483648 ", std::nullopt },
    };
    for (const Row &row : quarters) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(testing_support::stepTextValue(row.text, 4), row.value);
    }
    // With eighths as the finest step, halves and quarters keep their own form: 98 1/2 passes, but
    // 2/8 is refused because it is 1/4.
    const Row eighths[] = {
        { "3/8", ext("0.375") },
        { "39 3/8", ext("39.375") },
        { "1 1/8", ext("1.125") },
        { "36 ", ext("36.0") },
        { "-60 1/4", -ext("60.25") },
        { "98 1/2", ext("98.5") },
        { "7/8", ext("0.875") },
        { "2/8", std::nullopt },
        { "1/16", std::nullopt },
        { "8/8", std::nullopt },
    };
    for (const Row &row : eighths) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(testing_support::stepTextValue(row.text, 8), row.value);
    }
}

} // namespace
