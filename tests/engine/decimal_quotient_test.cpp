// Reading a decimal by one division of two integers, against the conversion of the same number as
// text (the C library's or MPFR's), which the reading falls back to.

#include <engine/decimal_quotient.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using testing_support::bitsText;
using testing_support::ext;

// A seeded sweep of digit strings of every length up to and past the 18-digit limit, with leading
// and trailing zeros, and scales up to and past 18 either way: wherever the division answers, its
// value is that of the text, bit for bit.
TEST(NearestByDivision, GivesTheValueOfTheTextWhereverItAnswers)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> lengths(0, 12);
    std::uniform_int_distribution<int> digits(0, 9);
    std::uniform_int_distribution<int> zeros(0, 3);
    std::uniform_int_distribution<int> exponents(-26, 26);
    int answered = 0;
    constexpr int Count = 200000;
    for (int i = 0; i < Count; ++i) {
        std::string whole(static_cast<std::size_t>(zeros(random)), '0');
        for (int n = lengths(random); n > 0; --n)
            whole += static_cast<char>('0' + digits(random));
        std::string fraction;
        for (int n = lengths(random); n > 0; --n)
            fraction += static_cast<char>('0' + digits(random));
        fraction.append(static_cast<std::size_t>(zeros(random)), '0');
        const bool negative = (i & 1) != 0;
        const int exponent = exponents(random);

        const auto value = engine::nearestByDivision(negative, whole, fraction, exponent);
        if (!value)
            continue;
        ++answered;
        const std::string text = (negative ? "-" : "") + whole + fraction + "e"
            + std::to_string(exponent - static_cast<int>(fraction.size()));
        ASSERT_EQ(bitsText(*value), bitsText(ext(text.c_str()))) << text;
    }
    // About two in five lie within the limits: the comparison is far from empty.
    EXPECT_GT(answered, Count / 4);
}

TEST(NearestByDivision, LeavesToTheTextWhatNeedsMoreThan64Bits)
{
    const struct
    {
        const char *name;
        const char *whole;
        const char *fraction;
        std::int64_t exponent;
        bool answered;
    } rows[] = {
        { "18 significant digits after leading zeros", "000123456789", "012345678", 0, true },
        { "19 significant digits", "1234567890", "123456789", 0, false },
        { "divided by 10^18", "1", "", -18, true },
        { "divided by 10^19", "1", "", -19, false },
        { "multiplied to just below 2^63", "9", "", 18, true },
        { "multiplied past 2^63", "10", "", 18, false },
        { "18 nines times ten", "999999999999999999", "", 1, false },
        { "zero, whose sign the text keeps", "0", "000", 0, false },
        { "nothing at all", "", "", 0, false },
        { "times 10^(2^32), which a 32-bit exponent would take for 10^0", "1", "",
            std::int64_t { 1 } << 32, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            engine::nearestByDivision(true, row.whole, row.fraction, row.exponent).has_value(),
            row.answered);
    }
}

} // namespace
