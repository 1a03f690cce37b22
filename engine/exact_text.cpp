#include "exact_text.h"

#include "decimal_digits.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <stdexcept>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    constexpr std::uint64_t TenTo14 = 100000000000000ULL;
    constexpr std::uint64_t TenTo15 = 1000000000000000ULL;

    // The 18 digits cut to 15 by the sixteenth alone, which can round up a value that a single
    // rounding to 15 digits would not (...4996 -> ...500 -> up).
    DecimalDigits roundTo15Digits(DecimalDigits d)
    {
        std::uint64_t digits = d.digits / 1000;
        if (d.digits % 1000 >= 500)
            ++digits;
        if (digits == TenTo15)
            return { TenTo14, d.exponent + 1 };
        return { digits, d.exponent };
    }

    // "00", "01", ... "99": digits two at a time.
    constexpr auto digitPairs = [] {
        std::array<char, 200> pairs {};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();

    void writePair(char *out, std::uint32_t n) // n < 100
    {
        out[0] = digitPairs[2 * n];
        out[1] = digitPairs[2 * n + 1];
    }

    // The ExactDigits (15) digits of 10^14 <= n < 10^15, by 32-bit halves: the number's length is
    // known, so no digit needs a test.
    void writeDigits(char *out, std::uint64_t n)
    {
        static_assert(ExactDigits == 15);
        std::uint32_t high = static_cast<std::uint32_t>(n / 100000000); // seven digits
        std::uint32_t low = static_cast<std::uint32_t>(n % 100000000); // eight
        out[0] = static_cast<char>('0' + high / 1000000);
        high %= 1000000;
        writePair(out + 1, high / 10000);
        high %= 10000;
        writePair(out + 3, high / 100);
        writePair(out + 5, high % 100);
        writePair(out + 7, low / 1000000);
        low %= 1000000;
        writePair(out + 9, low / 10000);
        low %= 10000;
        writePair(out + 11, low / 100);
        writePair(out + 13, low % 100);
    }

    using Cursor = ShortText::Cursor;

    // 0.d1d2... x 10^exponent with 0.0001 <= value < 10^15: "36", "0.9144036", "0.0001".
    Cursor writeFixed(Cursor out, const char *digits, int count, int exponent, char separator)
    {
        if (exponent <= 0) {
            out.put('0');
            out.put(separator);
            out.fill('0', static_cast<std::size_t>(-exponent));
            out.put(digits, static_cast<std::size_t>(count));
            return out;
        }
        if (count <= exponent) {
            out.put(digits, static_cast<std::size_t>(count));
            out.fill('0', static_cast<std::size_t>(exponent - count));
            return out;
        }
        out.put(digits, static_cast<std::size_t>(exponent));
        out.put(separator);
        out.put(digits + exponent, static_cast<std::size_t>(count - exponent));
        return out;
    }

    // "1E20", "1.5E-7": no plus sign and no leading zeros in the exponent.
    Cursor writeScientific(Cursor out, const char *digits, int count, int exponent, char separator)
    {
        out.put(digits[0]);
        if (count > 1) {
            out.put(separator);
            out.put(digits + 1, static_cast<std::size_t>(count - 1));
        }
        out.put('E');
        out.integer(exponent - 1);
        return out;
    }

} // namespace

void writeExactText(Extended x, char separator, ShortText &text)
{
    // Every length is finite: reading and converting raise EOverflow before an infinity is stored.
    assert(!isnan(x) && !isinf(x));
    text.clear();
    if (x == 0) {
        text.push_back('0');
        return;
    }

    const DecimalDigits rounded = roundTo15Digits(roundTo18Digits(x));
    if (rounded.digits < TenTo14 || rounded.digits >= TenTo15)
        throw std::logic_error("digits of the exact text not 15 long");
    char digits[ExactDigits];
    writeDigits(digits, rounded.digits);
    int count = ExactDigits;
    while (digits[count - 1] == '0')
        --count;

    // Longest: "-0.000" and 15 digits, or "-d." and 14 digits and "E-4951"; every write is
    // checked against the room all the same.
    static_assert(ShortText::Capacity >= 23);
    Cursor out = text.cursor();
    if (x < 0)
        out.put('-');
    if (rounded.exponent >= LowestFixedExponent && rounded.exponent <= HighestFixedExponent)
        out = writeFixed(out, digits, count, rounded.exponent, separator);
    else
        out = writeScientific(out, digits, count, rounded.exponent, separator);
    text.setEnd(out);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
