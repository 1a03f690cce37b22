#include "length_reading.h"

#include "checked_math.h"
#include "decimal_quotient.h"
#include "errors.h"
#include "windows1252.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    constexpr unsigned char OneQuarter = 188;
    constexpr unsigned char OneHalf = 189;
    constexpr unsigned char ThreeQuarters = 190;

    // Exponents are only compared with this limit and handed on, so larger ones are held at it: the
    // value they give is zero (or out of range) long before. 64 bits on every CPU: ten times the
    // cap plus a digit would overflow a 32-bit long (armhf), where "1e3000000000" once read as 0.
    constexpr std::int64_t ExponentCap = 1'000'000'000;

    bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // The value of the vulgar fraction that begins `text`: a quarter's byte, or an eighth's three
    // bytes (windows1252.h); nothing when none begins it.
    //   "\xBDx" -> 0.5,  "\xE2\x85\x9D" -> 0.625,  "\xE2\x85" -> nothing,  "3/8" -> nothing
    std::optional<double> vulgarFractionAt(std::string_view text)
    {
        if (text.empty())
            return std::nullopt;
        switch (static_cast<unsigned char>(text.front())) {
        case OneQuarter:
            return 0.25;
        case OneHalf:
            return 0.5;
        case ThreeQuarters:
            return 0.75;
        }
        for (int k = 0; k < EighthCharacters; ++k) {
            const std::array<char, 3> bytes = eighthBytes(k);
            if (text.starts_with(std::string_view(bytes.data(), bytes.size())))
                return (2 * k + 1) / 8.0;
        }
        return std::nullopt;
    }

    std::string_view digitsFrom(std::string_view text, std::size_t &i)
    {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    }

    std::string_view withoutLeadingZeros(std::string_view digits)
    {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    }

    [[noreturn]] void notAWholeNumber() { throw EConvertError("not a whole number"); }

    std::int32_t readHexadecimal(std::string_view digits)
    {
        digits = withoutLeadingZeros(digits);
        if (digits.size() > 8)
            notAWholeNumber();
        std::uint32_t value = 0;
        for (char c : digits) {
            unsigned digit;
            if (isDigit(c))
                digit = unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = unsigned(c - 'A' + 10);
            else
                notAWholeNumber();
            value = value << 4 | digit;
        }
        // Eight hexadecimal digits are a 32-bit pattern: "$FFFFFFFF" is -1.
        return static_cast<std::int32_t>(value);
    }

} // namespace

std::string_view Trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (end > first && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(first, end - first);
}

std::optional<Extended> ReadDecimal(std::string_view text, char separator)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::string_view whole = digitsFrom(text, i);
    const bool hasSeparator = i < text.size() && text[i] == separator;
    std::string_view fraction;
    if (hasSeparator) {
        ++i;
        fraction = digitsFrom(text, i);
    }
    if (whole.empty() && fraction.empty() && !hasSeparator)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        for (char c : digitsFrom(text, i))
            exponent = std::min(exponent * 10 + (c - '0'), ExponentCap);
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size() || exponent >= 5000)
        return std::nullopt;

    // Nearly every length typed is a quotient of two 64-bit integers: one division, no text.
    if (const std::optional<Extended> quotient =
            nearestByDivision(negative, whole, fraction, exponent))
        return quotient;

    // A plain copy for the conversion to the nearest extended value: the digits as one integer and
    // the exponent that scales it ("-2.75e1" -> "-275e-1"). No decimal point, so no locale can
    // change how it is read; leading zeros cost nothing to drop.
    std::string normal;
    normal.reserve(whole.size() + fraction.size() + 24);
    if (negative)
        normal += '-';
    const std::size_t start = normal.size();
    normal += withoutLeadingZeros(whole);
    normal += normal.size() == start ? withoutLeadingZeros(fraction) : fraction;
    if (normal.size() == start)
        normal += '0';
    normal += 'e';
    // A fraction longer than 2^62 digits cannot be held in memory.
    normal += std::to_string(exponent - static_cast<std::int64_t>(fraction.size()));

    const std::optional<Extended> value = Extended::nearest(normal.c_str());
    if (!value || isinf(*value))
        return std::nullopt;
    return value;
}

std::int32_t ReadInteger(std::string_view text)
{
    if (!text.empty() && text.front() == '$') {
        if (text.size() == 1)
            notAWholeNumber();
        return readHexadecimal(text.substr(1));
    }
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    const std::string_view digits = digitsFrom(text, i);
    if (digits.empty() || i != text.size())
        notAWholeNumber();
    const std::string_view significant = withoutLeadingZeros(digits);
    if (significant.size() > 10)
        notAWholeNumber();
    std::int64_t magnitude = 0;
    for (char c : significant)
        magnitude = magnitude * 10 + (c - '0');
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        notAWholeNumber();
    return static_cast<std::int32_t>(value);
}

int FindWholePartEnd(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || vulgarFractionAt(text.substr(i)))
            return static_cast<int>(i + 1);
    }
    return 0;
}

double ParseFraction(std::string_view text)
{
    if (const std::optional<double> vulgar = vulgarFractionAt(text))
        return *vulgar;
    const std::string_view u = Trimmed(text);
    const std::size_t slash = u.find('/');
    // No "/" at all leaves no numerator either.
    const std::string_view numerator =
        slash == std::string_view::npos ? std::string_view() : Trimmed(u.substr(0, slash));
    if (numerator.empty())
        throw EConvertError("");
    const std::string_view denominator = Trimmed(u.substr(slash + 1));
    if (denominator.empty())
        throw EConvertError("");
    const std::int32_t n = ReadInteger(numerator);
    const std::int32_t d = ReadInteger(denominator);
    return toDouble(checkedDivide(n, d));
}

double ParseMixedNumber(std::string_view text)
{
    const std::string_view t = Trimmed(text);
    const auto p = static_cast<std::size_t>(FindWholePartEnd(t));
    // At position 1 the text begins with a vulgar fraction: no whole part.
    const std::int32_t whole = p <= 1 ? 0 : ReadInteger(Trimmed(t.substr(0, p - 1)));
    // The separator itself begins the fraction text, so a vulgar fraction keeps its bytes.
    const std::string_view fractionText = p == 0 ? t : Trimmed(t.substr(p - 1));
    const double fraction = fractionText.empty() ? 0.0 : ParseFraction(fractionText);
    return toDouble(Extended(whole) + Extended(fraction));
}

double ReadLength(std::string_view text, char separator)
{
    const Extended::Calculation calculation;
    const std::string_view t = Trimmed(text);
    if (t.empty())
        return 0.0;
    if (const std::optional<Extended> decimal = ReadDecimal(t, separator))
        return toDouble(*decimal);
    // Retry as a mixed number only after the decimal reading failed: "2 3/4" is no decimal.
    return ParseMixedNumber(text);
}

double ReadMeasurement(Box &box, char separator)
{
    try {
        return ReadLength(box.text(), separator);
    } catch (EConvertError &error) {
        // So that the user can type the correction at once.
        error.relabel(box.name());
        box.giveFocus();
        box.selectAll();
        throw;
    }
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
