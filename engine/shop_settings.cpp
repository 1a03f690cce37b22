/*
 * Turns a shop's typed step, minimum cut and price into exact integers, and counts of steps back
 * into text. A typed number becomes an unreduced fraction in readNumber, and stepsIn rescales it
 * to steps of one candidate, so that readShopStep and readMinimumSteps need only an integer
 * comparison or remainder. Text that cannot be read gives an empty optional, while a count or
 * price out of range handed to the output functions throws std::logic_error. The functions share
 * no mutable state; what ties them together is the digit limits of the readers, which keep the
 * later products in range.
 */
#include "shop_settings.h"

#include "wide_unsigned.h"
#include "windows1252.h"

#include <array>
#include <numeric>
#include <stdexcept>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

namespace {

    // A number of a shop setting as an exact fraction, both parts positive or the numerator zero.
    struct Fraction
    {
        std::int64_t numerator;
        // Never zero: readMixed refuses a typed zero and the other readers supply their own
        // denominator, so the remainder and division in readMinimumSteps are defined.
        std::int64_t denominator;
    };

    // Up to 15 digits in each number: far beyond any step or cut, and small enough that the
    // products below stay within 64 bits.
    constexpr std::size_t maxDigits = 15;

    bool isDigit(char c) { return c >= '0' && c <= '9'; }
    bool isSpace(char c) { return c == ' ' || c == '\t'; }

    // Strips control characters as well as spaces. The casts matter where char is signed: a byte
    // such as \xBD would otherwise be negative, compare below the space and be stripped as blank.
    std::string_view trimmed(std::string_view text)
    {
        while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
            text.remove_prefix(1);
        while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
            text.remove_suffix(1);
        return text;
    }

    // The digits at the start of `text`, taken off it; nothing when there are more than maxDigits.
    std::optional<std::string_view> takeDigits(std::string_view &text)
    {
        std::size_t count = 0;
        while (count < text.size() && isDigit(text[count]))
            ++count;
        // Leading zeros count towards the limit too. On this return `text` is still whole, whereas
        // finding no digit at all is a success with an empty view, which callers test for
        // separately.
        if (count > maxDigits)
            return std::nullopt;
        const std::string_view digits = text.substr(0, count);
        text.remove_prefix(count);
        return digits;
    }

    // An empty view gives 0, which lets a missing whole part or missing decimals drop out of the
    // sums. With at most maxDigits digits the value stays below 10^15.
    std::int64_t valueOf(std::string_view digits)
    {
        std::int64_t value = 0;
        for (const char c : digits)
            value = value * 10 + (c - '0');
        return value;
    }

    void skipSpaces(std::string_view &text)
    {
        while (!text.empty() && isSpace(text.front()))
            text.remove_prefix(1);
    }

    // A decimal: digits with at most one separator, at least one digit.
    std::optional<Fraction> readDecimal(std::string_view text, char separator)
    {
        const std::optional<std::string_view> whole = takeDigits(text);
        if (!whole)
            return std::nullopt;
        std::string_view decimals;
        if (!text.empty() && text.front() == separator) {
            text.remove_prefix(1);
            const std::optional<std::string_view> after = takeDigits(text);
            if (!after)
                return std::nullopt;
            decimals = *after;
        }
        // Anything left over fails here, which is how "1/8" gets passed on to readMixed. "5." and
        // ".5" are accepted, a lone separator is not. The limit applies to both digit runs
        // together, since the numerator below joins them into one number.
        if (!text.empty() || whole->size() + decimals.size() == 0
            || whole->size() + decimals.size() > maxDigits)
            return std::nullopt;
        std::int64_t denominator = 1;
        for (std::size_t i = 0; i < decimals.size(); ++i)
            denominator *= 10;
        // "2.75" gives 2 x 100 + 75 over 100, that is 275/100, left unreduced.
        return Fraction { valueOf(*whole) * denominator + valueOf(decimals), denominator };
    }

    // The vulgar fraction that is the whole of `text`: a quarter's byte of Windows-1252 (\xBC,
    // \xBD, \xBE) or an eighth's three bytes (eighthBytes), as the lengths read them.
    std::optional<Fraction> vulgarFraction(std::string_view text)
    {
        if (text.size() == 1) {
            const auto byte = static_cast<unsigned char>(text.front());
            // The three bytes are consecutive, so the distance from 0xBB is the count of quarters:
            // 0xBD gives 2/4, which needs no reducing because later tests compare or divide
            // exactly.
            if (byte >= 0xBC && byte <= 0xBE)
                return Fraction { byte - 0xBB, 4 };
            return std::nullopt;
        }
        for (int k = 0; k < EighthCharacters; ++k) {
            const std::array<char, 3> bytes = eighthBytes(k);
            if (text == std::string_view(bytes.data(), bytes.size()))
                return Fraction { 2 * k + 1, 8 };
        }
        return std::nullopt;
    }

    // [whole [spaces]] vulgar, or [whole spaces] numerator [spaces] "/" [spaces] denominator.
    std::optional<Fraction> readMixed(std::string_view text)
    {
        std::optional<std::string_view> first = takeDigits(text);
        if (!first)
            return std::nullopt;
        const std::size_t spaces = text.size();
        skipSpaces(text);
        const bool spaced = text.size() != spaces;
        // Tried before the slash form, as a vulgar character has no slash to look for. With no
        // digits before it the whole part is 0, so "\xBD" alone gives 2/4 and "1 \xBD" gives 6/4.
        if (const std::optional<Fraction> vulgar = vulgarFraction(text)) {
            const std::int64_t whole = valueOf(*first);
            return Fraction { whole * vulgar->denominator + vulgar->numerator,
                vulgar->denominator };
        }
        std::int64_t whole = 0;
        std::optional<std::string_view> numerator = first;
        // Without a space the first number is itself the numerator, as in "3/4", and the whole
        // part stays 0.
        if (spaced || first->empty()) {
            // "2 3/4": the first number was the whole part.
            if (first->empty())
                return std::nullopt;
            whole = valueOf(*first);
            numerator = takeDigits(text);
            if (!numerator || numerator->empty())
                return std::nullopt;
            skipSpaces(text);
        }
        if (text.empty() || text.front() != '/')
            return std::nullopt;
        text.remove_prefix(1);
        skipSpaces(text);
        const std::optional<std::string_view> denominator = takeDigits(text);
        // The denominator must end the text, and zero is refused here because the fraction is
        // later used as a divisor.
        if (!denominator || denominator->empty() || !text.empty() || valueOf(*denominator) == 0)
            return std::nullopt;
        const std::int64_t below = valueOf(*denominator);
        const std::int64_t above = valueOf(*numerator);
        // Small enough that whole x denominator + numerator stays within 64 bits.
        if (whole > 1'000'000 || below > 1'000'000'000)
            return std::nullopt;
        return Fraction { whole * below + above, below };
    }

    std::optional<Fraction> readNumber(std::string_view text, char separator)
    {
        text = trimmed(text);
        // The decimal form goes first and also takes plain whole numbers, which readMixed would
        // refuse for want of a fraction. Both work on their own copy of the view, so a failed
        // first attempt consumes nothing.
        if (const std::optional<Fraction> decimal = readDecimal(text, separator))
            return decimal;
        return readMixed(text);
    }

    // The steps of `step` in a value of `unit`, as the fraction stepsNumerator / stepsDenominator;
    // nothing for a unit of the other kind.
    std::optional<Fraction> stepsIn(ShopStep step, Unit unit, const Fraction &value)
    {
        std::int64_t unitsPerBase = 0;
        switch (unit) {
        case Unit::Yards:
        case Unit::Metres:
            unitsPerBase = 1;
            break;
        case Unit::Inches:
            unitsPerBase = 36;
            break;
        case Unit::Centimetres:
            unitsPerBase = 100;
            break;
        }
        // A value that is none of the four units names no length.
        if (unitsPerBase == 0)
            return std::nullopt;
        // Yard and metric values are never converted into each other, so a metric length cannot
        // match a yard step even when it is very close to one.
        const bool yardUnit = unit == Unit::Yards || unit == Unit::Inches;
        if (yardUnit != (step.unit == Unit::Yards))
            return std::nullopt;
        // 9 inches in steps of {Yards, 4} gives 9 x 4 over 1 x 36, or 36/36: exactly one step. The
        // readers keep both parts below about 10^16, so factors of at most 100 still fit in 64
        // bits.
        return Fraction { value.numerator * step.perUnit, value.denominator * unitsPerBase };
    }

    void appendDigits(std::string &text, std::int64_t n) { text += std::to_string(n); }

} // namespace

std::optional<ShopStep> readShopStep(Unit unit, std::string_view number, char separator)
{
    const std::optional<Fraction> value = readNumber(number, separator);
    if (!value)
        return std::nullopt;
    for (const ShopStep &step : ShopSteps) {
        const std::optional<Fraction> steps = stepsIn(step, unit, *value);
        // Equal parts mean exactly one step. Steps of one kind all differ in size, so at most one
        // can match and the order of ShopSteps does not affect the result.
        if (steps && steps->numerator == steps->denominator)
            return step;
    }
    return std::nullopt;
}

std::string stepText(ShopStep step)
{
    if (step.unit == Unit::Yards)
        return step.perUnit == 1 ? "1 yd" : "1/" + std::to_string(step.perUnit) + " yd";
    // Exact only because each metric perUnit in ShopSteps divides 100; lengthToBuyText relies on
    // the same property.
    return std::to_string(100 / step.perUnit) + " cm";
}

std::optional<std::int64_t> readMinimumSteps(
    ShopStep step, Unit unit, std::string_view number, char separator)
{
    const std::optional<Fraction> value = readNumber(number, separator);
    if (!value)
        return std::nullopt;
    const std::optional<Fraction> steps = stepsIn(step, unit, *value);
    // 55 cm in steps of {Metres, 10} gives 550/100 with remainder 50 and is refused. Zero passes
    // and returns a count of 0, which differs from the empty result.
    if (!steps || steps->numerator % steps->denominator != 0)
        return std::nullopt;
    return steps->numerator / steps->denominator;
}

std::string lengthToBuyText(ShopStep step, std::int64_t steps, char separator)
{
    if (steps < 0)
        throw std::logic_error("lengthToBuyText: a negative count");
    const std::int64_t whole = steps / step.perUnit;
    const std::int64_t rest = steps % step.perUnit;
    std::string text;
    if (step.unit == Unit::Metres) {
        appendDigits(text, whole);
        // The rest in centimetres: every metric step is a whole number of them.
        const std::int64_t centimetres = rest * (100 / step.perUnit);
        if (centimetres != 0) {
            text += separator;
            // The tens digit is written even when it is 0, so 5 steps of 1 cm read "0.05" and not
            // "0.5". The rest is under one metre, so two digits suffice.
            text += static_cast<char>('0' + centimetres / 10);
            if (centimetres % 10 != 0)
                text += static_cast<char>('0' + centimetres % 10);
        }
        return text;
    }
    // A zero whole part is shown only when there is no fraction either: "0", but "1/8".
    if (whole != 0 || rest == 0)
        appendDigits(text, whole);
    if (rest != 0) {
        // 6 steps of {Yards, 8} have the common divisor 2 and come out as "3/4".
        const std::int64_t common = std::gcd(rest, std::int64_t { step.perUnit });
        if (!text.empty())
            text += ' ';
        appendDigits(text, rest / common);
        text += '/';
        appendDigits(text, step.perUnit / common);
    }
    return text;
}

std::optional<Price> readPrice(std::string_view text, char separator)
{
    text = trimmed(text);
    std::size_t at = 0;
    std::int64_t tenThousandths = 0;
    std::size_t wholeDigits = 0;
    for (; at < text.size() && isDigit(text[at]); ++at, ++wholeDigits)
        tenThousandths = tenThousandths * 10 + (text[at] - '0');
    if (wholeDigits > 11)
        return std::nullopt;
    std::size_t decimals = 0;
    if (at < text.size() && text[at] == separator) {
        for (++at; at < text.size() && isDigit(text[at]); ++at, ++decimals)
            tenThousandths = tenThousandths * 10 + (text[at] - '0');
        // Unlike readDecimal, a separator with no digit after it is refused here.
        if (decimals == 0 || decimals > 4)
            return std::nullopt;
    }
    if (at != text.size() || wholeDigits + decimals == 0)
        return std::nullopt;
    // Scales to ten-thousandths whatever the number of decimals typed: "14.99" has collected 1499
    // after two decimals and becomes 149900.
    for (; decimals < 4; ++decimals)
        tenThousandths *= 10;
    return Price { tenThousandths };
}

std::string costText(
    ShopStep step, std::int64_t steps, Price price, int minorDigits, char separator)
{
    if (steps < 0 || price.tenThousandths < 0 || minorDigits < 0 || minorDigits > MaxMinorDigits)
        throw std::logic_error("costText: a negative count or price, or minor digits out of range");
    // cost = steps x price / (perUnit x 10^4), in units of 10^-minorDigits, rounded half away from
    // zero; steps < 2^63, price < 10^15 and 10^3 keep the product within 128 bits.
    WideUnsigned scaled = WideUnsigned(static_cast<std::uint64_t>(steps));
    const auto priceValue = static_cast<std::uint64_t>(price.tenThousandths);
    // The multiplier is 32 bits wide, so the price is split at 10^9 and the two partial products
    // are added.
    scaled = scaled.times(static_cast<std::uint32_t>(priceValue % 1'000'000'000))
                 .plus(scaled.times(static_cast<std::uint32_t>(priceValue / 1'000'000'000))
                           .times(1'000'000'000));
    // Scaling comes before the one division, so the remainder holds everything that rounding must
    // weigh.
    for (int i = 0; i < minorDigits; ++i)
        scaled = scaled.times(10);
    const auto divisor = static_cast<std::uint32_t>(step.perUnit) * 10'000U;
    std::uint32_t remainder = 0;
    WideUnsigned rounded = scaled.dividedBy(divisor, remainder);
    // 11 steps of {Metres, 4} at 5.02 give 55220000 / 40000 = 1380 remainder 20000; twice that
    // reaches the divisor, so the result is 1381, "13.81". The doubling is done in 64 bits so that
    // it cannot wrap.
    if (std::uint64_t { remainder } * 2 >= divisor)
        rounded = rounded.plus(WideUnsigned(1));

    std::string digits;
    // Digits come out lowest first, hence the insertion at the front. The body runs once even for
    // zero, so a free purchase still has a digit.
    do {
        std::uint32_t digit = 0;
        rounded = rounded.dividedBy(10, digit);
        digits.insert(digits.begin(), static_cast<char>('0' + digit));
    } while (!rounded.isZero());
    const auto minor = static_cast<std::size_t>(minorDigits);
    // Guarantees a digit before the separator: 5 with two minor digits becomes "005" and then
    // "0.05".
    if (digits.size() <= minor)
        digits.insert(0, minor + 1 - digits.size(), '0');
    if (minor != 0)
        digits.insert(digits.size() - minor, 1, separator);
    return digits;
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
