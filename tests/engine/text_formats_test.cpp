// The fuzzers trust these checkers to tell a well-formed text from any other; they must accept
// what the program writes and nothing near it.

#include <support/text_formats.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Extended;

struct Row
{
    std::string text;
    std::optional<Extended> value;
};

TEST(TextFormats, ExactText)
{
    const Row rows[] = {
        { "0", 0.0L },
        { "36", 36.0L },
        { "0.9144036", 0.9144036L },
        { "0.0833333333333333", 0.0833333333333333L },
        { "0.0001", 0.0001L },
        { "-137.16054", -137.16054L },
        { "100000000000000", 1e14L },
        { "123456789012345", 123456789012345.0L },
        { "1E20", 1e20L },
        { "1E15", 1e15L },
        { "1.5E-7", 1.5e-7L },
        { "1E-5", 1e-5L },
        { "-1.23456789012346E17", -1.23456789012346e17L },
        { "1.18973149535723E4932", 1.18973149535723e4932L },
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
        { "1.23456789012345", 1.23456789012345L },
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
        EXPECT_EQ(testing_support::exactTextValue(row.text, '.'), row.value);
    }
    EXPECT_EQ(testing_support::exactTextValue("2,5", ','), 2.5L);
    EXPECT_EQ(testing_support::exactTextValue("2.5", ','), std::nullopt);
}

TEST(TextFormats, TenthsText)
{
    const Row rows[] = {
        { "0", 0.0L },
        { "1", 1.0L },
        { "91.5", 91.5L },
        { "-1.6", -1.6L },
        { "-0.5", -0.5L },
        { "2147483647.1", 2147483647.1L },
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
    EXPECT_EQ(testing_support::tenthsTextValue("2,6", ','), 2.6L);
}

TEST(TextFormats, QuartersAndEighthsTexts)
{
    const Row quarters[] = {
        { "", 0.0L },
        { "1/4", 0.25L },
        { "1 ", 1.0L },
        { "2 3/4", 2.75L },
        { "-1 1/2", -1.5L },
        { "-1/4", -0.25L },
        { "2147483647 ", 2147483647.0L },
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
    const Row eighths[] = {
        { "3/8", 0.375L },
        { "39 3/8", 39.375L },
        { "1 1/8", 1.125L },
        { "36 ", 36.0L },
        { "-60 1/4", -60.25L },
        { "98 1/2", 98.5L },
        { "7/8", 0.875L },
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
