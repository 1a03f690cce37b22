#include "exact_text.h"

#include "decimal_digits.h"

#include <cassert>
#include <charconv>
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

    char *appendZeros(char *out, int count)
    {
        for (int i = 0; i < count; ++i)
            *out++ = '0';
        return out;
    }

    char *appendDigits(char *out, const char *digits, int count)
    {
        for (int i = 0; i < count; ++i)
            *out++ = digits[i];
        return out;
    }

    // 0.d1d2... x 10^exponent with 0.0001 <= value < 10^15: "36", "0.9144036", "0.0001".
    char *writeFixed(char *out, const char *digits, int count, int exponent, char separator)
    {
        if (exponent <= 0) {
            *out++ = '0';
            *out++ = separator;
            out = appendZeros(out, -exponent);
            return appendDigits(out, digits, count);
        }
        if (count <= exponent)
            return appendZeros(appendDigits(out, digits, count), exponent - count);
        out = appendDigits(out, digits, exponent);
        *out++ = separator;
        return appendDigits(out, digits + exponent, count - exponent);
    }

    // "1E20", "1.5E-7": no plus sign and no leading zeros in the exponent.
    char *writeScientific(char *out, const char *digits, int count, int exponent, char separator)
    {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = separator;
            out = appendDigits(out, digits + 1, count - 1);
        }
        *out++ = 'E';
        const std::to_chars_result written = std::to_chars(out, out + 8, exponent - 1);
        if (written.ec != std::errc())
            throw std::logic_error("exponent beyond the exact text's room");
        return written.ptr;
    }

} // namespace

std::string ExactText(Extended x, char separator)
{
    // Every length is finite: reading and converting raise EOverflow before an infinity is stored.
    assert(!isnan(x) && !isinf(x));
    if (x == 0)
        return "0";

    const DecimalDigits rounded = roundTo15Digits(roundTo18Digits(fabs(x)));
    char digits[ExactDigits] = {};
    const std::to_chars_result written =
        std::to_chars(digits, digits + ExactDigits, rounded.digits);
    if (written.ec != std::errc() || written.ptr != digits + ExactDigits)
        throw std::logic_error("digits of the exact text not 15 long");
    int count = ExactDigits;
    while (digits[count - 1] == '0')
        --count;

    // Longest: "-0.000" and 15 digits, or "-d." and 14 digits and "E-4951".
    char text[32];
    char *out = text;
    if (x < 0)
        *out++ = '-';
    if (rounded.exponent >= LowestFixedExponent && rounded.exponent <= HighestFixedExponent)
        out = writeFixed(out, digits, count, rounded.exponent, separator);
    else
        out = writeScientific(out, digits, count, rounded.exponent, separator);
    return std::string(text, out);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
