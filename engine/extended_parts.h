#pragma once

#include "errors.h"
#include "shared_namespace.h"

#include <cstdint>
#include <stdexcept>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// An extended value taken apart, the same on every backend: each backend converts exactly to and
// from it, and what is not arithmetic (truncation, the integer of a whole value, the digits of the
// exact text) is written once over it. A finite non-zero value is
// significand x 2^(exponent - 63) with the significand's top bit set, a denormal included (its
// exponent then lies below -16382); the significand and the exponent of a zero, an infinity or a
// NaN are 0. A NaN has a sign too, which every operation that keeps one (negation, fabs, trunc,
// a copy) keeps.
struct ExtendedParts
{
    enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN };

    Kind kind;
    bool negative;
    std::uint64_t significand;
    std::int64_t exponent;

    bool operator==(const ExtendedParts &) const = default;
};

// The x87 format's range in these terms: the largest finite exponent, the smallest exponent of a
// normal value, and that of the smallest denormal, 2^-16445.
inline constexpr std::int64_t MaxExtendedExponent = 16383;
inline constexpr std::int64_t MinNormalExtendedExponent = -16382;
inline constexpr std::int64_t MinExtendedExponent = -16445;

// The parts of a value cut toward zero. A zero keeps the sign of the value cut, as the x87 gives
// it, and an infinity or a NaN stays as it is; from 2^63 on every value is whole.
inline ExtendedParts truncatedParts(ExtendedParts parts) noexcept
{
    if (parts.kind != ExtendedParts::Kind::Finite || parts.exponent >= 63)
        return parts;
    if (parts.exponent < 0)
        return { ExtendedParts::Kind::Zero, parts.negative, 0, 0 };
    parts.significand &= ~((std::uint64_t { 1 } << (63 - parts.exponent)) - 1);
    return parts;
}

// The integer of a whole value. Outside -2147483648..2147483647, an infinity or a NaN: EInvalidOp.
// A value with a fraction is a fault of the caller, reported as std::logic_error in every build.
inline std::int32_t int32OfWhole(const ExtendedParts &parts)
{
    if (parts.kind == ExtendedParts::Kind::Zero)
        return 0;
    if (parts.kind != ExtendedParts::Kind::Finite || parts.exponent > 31
        || (parts.exponent == 31 && !(parts.negative && parts.significand << 1 == 0)))
        throw EInvalidOp();
    if (parts.exponent < 0 || parts.significand << 1 << parts.exponent != 0)
        throw std::logic_error("int32OfWhole: the value has a fraction");
    const std::uint64_t magnitude = parts.significand >> (63 - parts.exponent);
    return static_cast<std::int32_t>(parts.negative
            ? std::uint32_t { 0 } - static_cast<std::uint32_t>(magnitude)
            : static_cast<std::uint32_t>(magnitude));
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
