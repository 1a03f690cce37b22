#pragma once

#include <engine/extended.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// Independent checkers of the texts a calculation writes: each gives the value a text shows when
// the text has exactly the form the program writes, and nothing otherwise. The fuzzers use them
// on texts no table lists; they read the texts as C decimals.
namespace testing_support {
// They use the backend's Extended: in its namespace, as in fake_box.h.
PELLOWIND_BACKEND_NAMESPACE_BEGIN

using engine::Extended;

namespace text_format_detail {

    inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

    inline std::string_view digitRun(std::string_view text, std::size_t &i)
    {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    }

    // A whole number as the rounded-up texts write it: no sign, no leading zero (unless it is
    // "0" and zero is allowed), within the 32-bit range.
    inline std::optional<std::int32_t> wholeNumber(std::string_view digits, bool zeroAllowed)
    {
        if (digits.empty() || digits.size() > 10 || (digits[0] == '0' && digits.size() > 1))
            return std::nullopt;
        if (digits == "0" && !zeroAllowed)
            return std::nullopt;
        const std::int64_t value = std::strtoll(std::string(digits).c_str(), nullptr, 10);
        if (value > 2147483647)
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    }

    // `text`, already checked to be a decimal, read in C syntax after the program's separator
    // became '.'.
    inline Extended cValue(std::string_view text, char separator)
    {
        std::string copy(text);
        for (char &c : copy) {
            if (c == separator)
                c = '.';
        }
        return *Extended::nearest(copy.c_str());
    }

} // namespace text_format_detail

// The exact text: "0", or an optional "-", at most 15 significant digits with no trailing zero
// after the separator, in fixed notation from 0.0001 up to below 10^15 ("36", "0.0833333333333333",
// "0.0001", "100000000000000") and in scientific notation outside it ("1E20", "1.5E-7": one digit
// before the separator, "E", a minus only for a negative exponent, no leading zeros).
inline std::optional<Extended> exactTextValue(std::string_view text, char separator)
{
    using namespace text_format_detail;
    if (text == "0")
        return Extended(0);
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::string_view whole = digitRun(text, i);
    std::string_view fraction;
    if (i < text.size() && text[i] == separator) {
        ++i;
        fraction = digitRun(text, i);
        if (fraction.empty() || fraction.back() == '0')
            return std::nullopt;
    }
    if (whole.empty() || (whole[0] == '0' && whole.size() > 1))
        return std::nullopt;

    if (i == text.size()) {
        if (whole == "0") {
            // 0.000d at the smallest: at most three zeros before the first significant digit.
            const std::size_t zeros = fraction.find_first_not_of('0');
            if (fraction.empty() || zeros > 3 || fraction.size() - zeros > 15)
                return std::nullopt;
        } else if (whole.size() + fraction.size() > 15) {
            return std::nullopt;
        }
        return cValue(text, separator);
    }

    if (text[i] != 'E' || whole.size() != 1 || whole == "0" || 1 + fraction.size() > 15)
        return std::nullopt;
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (negativeExponent)
        ++i;
    const std::string_view exponentDigits = digitRun(text, i);
    if (i != text.size() || exponentDigits.empty() || exponentDigits[0] == '0'
        || exponentDigits.size() > 4)
        return std::nullopt;
    const int exponent = std::atoi(std::string(exponentDigits).c_str());
    // Between 10^-4 and 10^15 the fixed notation is used.
    if (negativeExponent ? exponent < 5 : exponent < 15)
        return std::nullopt;
    std::string mantissa(text.substr(0, i - exponentDigits.size() - (negativeExponent ? 2 : 1)));
    return cValue(
        mantissa + 'e' + (negativeExponent ? "-" : "") + std::string(exponentDigits), separator);
}

// The tenths text: an optional "-", a whole number, and a separator with one digit other than 0
// ("2.6", "100", "-1.6"); never "-0".
inline std::optional<Extended> tenthsTextValue(std::string_view text, char separator)
{
    using namespace text_format_detail;
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    const auto whole = wholeNumber(digitRun(text, i), true);
    if (!whole)
        return std::nullopt;
    int tenth = 0;
    if (i < text.size()) {
        if (text.size() != i + 2 || text[i] != separator || text[i + 1] < '1' || text[i + 1] > '9')
            return std::nullopt;
        tenth = text[i + 1] - '0';
    }
    if (negative && *whole == 0 && tenth == 0)
        return std::nullopt;
    const Extended magnitude = Extended(*whole) + Extended(tenth) / 10;
    return negative ? -magnitude : magnitude;
}

// The quarters (steps = 4) or eighths (steps = 8) text: "" for zero, a fraction in lowest terms
// below one ("3/8"), a whole number and a space ("3 "), or both ("2 3/4"); an optional "-" before
// a text that is not empty.
inline std::optional<Extended> stepTextValue(std::string_view text, int steps)
{
    using namespace text_format_detail;
    if (text.empty())
        return Extended(0);
    const bool negative = text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    std::int32_t whole = 0;
    const std::size_t space = text.find(' ', i);
    if (space != std::string_view::npos) {
        const auto w = wholeNumber(text.substr(i, space - i), false);
        if (!w)
            return std::nullopt;
        whole = *w;
        i = space + 1;
    }
    const std::string_view fraction = text.substr(i);
    int numerator = 0;
    if (!fraction.empty() || space == std::string_view::npos) {
        const bool allowed = steps == 4
            ? (fraction == "1/4" || fraction == "1/2" || fraction == "3/4")
            : (fraction == "1/8" || fraction == "1/4" || fraction == "3/8" || fraction == "1/2"
                || fraction == "5/8" || fraction == "3/4" || fraction == "7/8");
        if (!allowed)
            return std::nullopt;
        const int denominator = fraction[2] - '0';
        numerator = (fraction[0] - '0') * (steps / denominator);
    }
    const Extended magnitude = Extended(whole) + Extended(numerator) / steps;
    return negative ? -magnitude : magnitude;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace testing_support
