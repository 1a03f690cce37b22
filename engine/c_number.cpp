#include "c_number.h"

#include <algorithm>
#include <cstddef>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

namespace {

    bool isDigit(char c, int base)
    {
        if (c >= '0' && c <= '9')
            return true;
        return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    }

    bool equalsIgnoringCase(std::string_view text, std::string_view lower)
    {
        return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
            [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; });
    }

} // namespace

std::optional<CNumber> readCNumber(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    const std::string_view rest = text.substr(i);
    if (equalsIgnoringCase(rest, "inf") || equalsIgnoringCase(rest, "infinity"))
        return CNumber { ExtendedParts::Kind::Infinity, negative, 10, {} };
    if (equalsIgnoringCase(rest, "nan"))
        return CNumber { ExtendedParts::Kind::NaN, negative, 10, {} };

    int base = 10;
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')
        && (isDigit(rest[2], 16) || (rest[2] == '.' && rest.size() > 3 && isDigit(rest[3], 16)))) {
        base = 16;
        i += 2;
    }
    std::string digits;
    std::size_t count = 0;
    std::int64_t fractionDigits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!isDigit(c, base))
            break;
        ++count;
        if (point)
            ++fractionDigits;
        if (!digits.empty() || c != '0')
            digits += c;
    }
    if (count == 0)
        return std::nullopt;

    // The exponent as written, held within a bound far beyond any that changes the value.
    constexpr std::int64_t Bound = 1'000'000'000'000;
    std::int64_t exponent = 0;
    const char marker = base == 10 ? 'e' : 'p';
    if (i < text.size() && (text[i] == marker || text[i] == marker - 'a' + 'A')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t start = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), Bound);
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    // Each digit after the point scales by the base: one power of ten, or four powers of two.
    exponent -= base == 10 ? fractionDigits : 4 * fractionDigits;
    // Beyond these the value is infinite or rounds to zero whatever its digits (a binary digit is
    // more than a decimal one's worth): held there, the exponent fits any library's integer.
    const auto significant = static_cast<std::int64_t>(digits.size());
    const std::int64_t perDigit = base == 10 ? 1 : 4;
    exponent = std::clamp(exponent, -perDigit * significant - 70000, std::int64_t { 70000 });

    CNumber number { ExtendedParts::Kind::Finite, negative, base, {} };
    number.plain.reserve(digits.size() + 24);
    if (negative)
        number.plain += '-';
    if (base == 16)
        number.plain += "0x";
    number.plain += digits.empty() ? "0" : digits;
    number.plain += marker;
    number.plain += std::to_string(exponent);
    return number;
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
