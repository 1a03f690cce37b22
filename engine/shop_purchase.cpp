#include "shop_purchase.h"

#include "errors.h"
#include "wide_unsigned.h"

#include <algorithm>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    // From 2^56 on a count of 1/100 steps might not fit in 64 bits; below 2^-59 a length lies under
    // the least tolerance, 10^-15, and buys nothing.
    constexpr std::int64_t countLimitExponent = 56;
    constexpr std::int64_t nothingBelowExponent = -60;

    // The relative tolerance is 2^-50 of the length.
    constexpr int tolerancePower = 50;

} // namespace

std::int64_t stepsToBuy(ShopStep step, const Extended &length)
{
    const ExtendedParts parts = length.parts();
    if (parts.kind == ExtendedParts::Kind::Infinity || parts.kind == ExtendedParts::Kind::NaN)
        throw EInvalidOp();
    if (parts.kind == ExtendedParts::Kind::Zero || parts.negative)
        return 0;
    if (parts.exponent >= countLimitExponent)
        throw EInvalidOp();
    if (parts.exponent < nothingBelowExponent)
        return 0;

    // length = S / 2^j with S the 64-bit significand, 8 <= j <= 123, and the step is 1/q of the
    // unit: the count is the least n >= 0 with n >= q x (length - t).
    const WideUnsigned significand(parts.significand);
    const int j = static_cast<int>(63 - parts.exponent);
    const auto q = static_cast<std::uint32_t>(step.perUnit);

    // Which tolerance is the larger: 2^-50 x length >= 10^-15 when S x 10^15 >= 2^(j + 50).
    const int toleranceShift = j + tolerancePower;
    const bool relative = toleranceShift < WideUnsigned::Bits - 1
        && !(significand.times(1'000'000'000).times(1'000'000)
            < WideUnsigned::powerOfTwo(toleranceShift));
    if (relative) {
        // q x length x (1 - 2^-50) = q S (2^50 - 1) / 2^(j + 50), rounded up.
        const WideUnsigned scaled = significand.times(q);
        const WideUnsigned numerator = scaled.shiftedLeft(tolerancePower).minus(scaled);
        const std::uint64_t whole = numerator.shiftedRight(toleranceShift).toUint64();
        return static_cast<std::int64_t>(whole + (numerator.hasBitsBelow(toleranceShift) ? 1 : 0));
    }
    // q x length - q x 10^-15 with q x 10^-15 < 1: the whole part of q x length = A / 2^j, and one
    // more when its fraction F / 2^j exceeds q x 10^-15, that is when F x 10^15 > q x 2^j. F has at
    // most 71 bits, so F x 10^15 < 2^121, below q x 2^j once j >= 121.
    const WideUnsigned scaled = significand.times(q);
    const WideUnsigned whole = scaled.shiftedRight(j);
    const WideUnsigned fraction = scaled.minus(whole.shiftedLeft(j));
    const bool beyondTolerance =
        j < 121 && fraction.times(1'000'000'000).times(1'000'000) > WideUnsigned(q).shiftedLeft(j);
    return static_cast<std::int64_t>(whole.toUint64() + (beyondTolerance ? 1 : 0));
}

Purchase purchaseFor(
    const ShopSettings &settings, const Extended &yards, const Extended &metres, char separator)
{
    const ShopStep step = settings.step;
    std::int64_t steps = stepsToBuy(step, step.unit == Unit::Yards ? yards : metres);
    if (steps > 0)
        steps = std::max(steps, settings.minimumSteps);
    Purchase purchase {
        .length = lengthToBuyText(step, steps, separator),
        .unit = step.unit,
        .steps = steps,
        .step = stepText(step),
        .cost = {},
    };
    if (settings.price)
        purchase.cost = costText(step, steps, *settings.price, settings.minorDigits, separator);
    return purchase;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
