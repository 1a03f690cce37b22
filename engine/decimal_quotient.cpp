#include "decimal_quotient.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    // 10^18 is the largest power of ten below 2^63; 18 digits stay below it too.
    constexpr int MaxDigits = 18;
    constexpr std::array<std::int64_t, MaxDigits + 1> powersOfTen = [] {
        std::array<std::int64_t, MaxDigits + 1> powers {};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();

} // namespace

std::optional<Extended> nearestByDivision(
    bool negative, std::string_view whole, std::string_view fraction, std::int64_t exponent)
{
    std::int64_t digits = 0;
    int significant = 0;
    for (const std::string_view part : { whole, fraction }) {
        for (const char c : part) {
            if (significant == 0 && c == '0')
                continue;
            if (++significant > MaxDigits)
                return std::nullopt;
            digits = digits * 10 + (c - '0');
        }
    }
    // The fraction is shorter than 2^62 digits: nothing held in memory is longer.
    const std::int64_t scale = exponent - static_cast<std::int64_t>(fraction.size());
    if (digits == 0 || scale < -MaxDigits || scale > MaxDigits)
        return std::nullopt;

    std::int64_t numerator = digits;
    std::int64_t denominator = 1;
    if (scale >= 0) {
        const std::int64_t power = powersOfTen[static_cast<std::size_t>(scale)];
        // The whole number must stay exact in 64 bits.
        if (digits > INT64_MAX / power)
            return std::nullopt;
        numerator = digits * power;
    } else {
        denominator = powersOfTen[static_cast<std::size_t>(-scale)];
    }
    // The sign on the numerator: rounding to nearest is symmetric, and the quotient is made in its
    // place instead of copied or negated after.
    return Extended::nearestQuotient(negative ? -numerator : numerator, denominator);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
