#pragma once

#include "shared_namespace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// An unsigned integer of 128 bits on four 32-bit limbs, for the shop's exact counts and costs: a
// 64-bit significand times a small step and a power of ten needs more than 64 bits, and not every
// compiler we build with has a 128-bit type (32-bit Arm and x86 have none). Only what those sums
// need. A result that does not fit is a fault of the caller, raised as std::overflow_error.
//   WideUnsigned(3).times(1'000'000'000).times(1'000'000'000) -> 3 x 10^18
//   WideUnsigned(5).shiftedLeft(100).shiftedRight(99) -> 10
class WideUnsigned
{
public:
    static constexpr int Bits = 128;

    constexpr WideUnsigned() = default;
    constexpr explicit WideUnsigned(std::uint64_t n)
        : limbs { static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32), 0, 0 }
    {
    }
    // 2^power, 0 <= power < 128.
    static constexpr WideUnsigned powerOfTwo(int power)
    {
        return WideUnsigned(1).shiftedLeft(power);
    }

    constexpr bool isZero() const { return (limbs[0] | limbs[1] | limbs[2] | limbs[3]) == 0; }

    constexpr WideUnsigned times(std::uint32_t factor) const
    {
        WideUnsigned product;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            const std::uint64_t sum = std::uint64_t { limbs[i] } * factor + carry;
            product.limbs[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry != 0)
            throw std::overflow_error("128-bit product");
        return product;
    }

    constexpr WideUnsigned plus(const WideUnsigned &other) const
    {
        WideUnsigned sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            const std::uint64_t limb = std::uint64_t { limbs[i] } + other.limbs[i] + carry;
            sum.limbs[i] = static_cast<std::uint32_t>(limb);
            carry = limb >> 32;
        }
        if (carry != 0)
            throw std::overflow_error("128-bit sum");
        return sum;
    }

    // This less `other`, which is not greater.
    constexpr WideUnsigned minus(const WideUnsigned &other) const
    {
        if (*this < other)
            throw std::overflow_error("128-bit difference below zero");
        WideUnsigned difference;
        std::uint32_t borrow = 0;
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            const std::uint64_t subtracted = std::uint64_t { other.limbs[i] } + borrow;
            difference.limbs[i] = static_cast<std::uint32_t>(limbs[i] - subtracted);
            borrow = limbs[i] < subtracted ? 1 : 0;
        }
        return difference;
    }

    // Bits shifted out at the top are a fault (overflow_error); 0 <= count < 128.
    constexpr WideUnsigned shiftedLeft(int count) const
    {
        const WideUnsigned shifted = shiftLeftUnchecked(count);
        if (shifted.shiftRightUnchecked(count) != *this)
            throw std::overflow_error("128-bit shift");
        return shifted;
    }

    // The bits below 2^count dropped; any count >= 0 (from 128 on, zero).
    constexpr WideUnsigned shiftedRight(int count) const
    {
        return count >= Bits ? WideUnsigned() : shiftRightUnchecked(count);
    }

    // Whether any bit below 2^count is set; any count >= 0.
    constexpr bool hasBitsBelow(int count) const
    {
        if (count >= Bits)
            return !isZero();
        return shiftRightUnchecked(count).shiftLeftUnchecked(count) != *this;
    }

    // The quotient by `divisor` != 0, and the remainder in `remainder`.
    constexpr WideUnsigned dividedBy(std::uint32_t divisor, std::uint32_t &remainder) const
    {
        if (divisor == 0)
            throw std::logic_error("128-bit division by zero");
        WideUnsigned quotient;
        std::uint64_t rest = 0;
        for (std::size_t i = limbs.size(); i-- > 0;) {
            const std::uint64_t part = rest << 32 | limbs[i];
            quotient.limbs[i] = static_cast<std::uint32_t>(part / divisor);
            rest = part % divisor;
        }
        remainder = static_cast<std::uint32_t>(rest);
        return quotient;
    }

    // The value, which must fit in 64 bits.
    constexpr std::uint64_t toUint64() const
    {
        if ((limbs[2] | limbs[3]) != 0)
            throw std::overflow_error("128-bit value beyond 64 bits");
        return std::uint64_t { limbs[1] } << 32 | limbs[0];
    }

    friend constexpr bool operator==(const WideUnsigned &, const WideUnsigned &) = default;
    friend constexpr bool operator<(const WideUnsigned &a, const WideUnsigned &b)
    {
        for (std::size_t i = a.limbs.size(); i-- > 0;) {
            if (a.limbs[i] != b.limbs[i])
                return a.limbs[i] < b.limbs[i];
        }
        return false;
    }
    friend constexpr bool operator>(const WideUnsigned &a, const WideUnsigned &b) { return b < a; }

private:
    constexpr WideUnsigned shiftLeftUnchecked(int count) const
    {
        WideUnsigned shifted;
        const int whole = count / 32;
        const int part = count % 32;
        for (int i = 3; i >= whole; --i) {
            std::uint32_t limb = limbs[static_cast<std::size_t>(i - whole)] << part;
            if (part != 0 && i - whole - 1 >= 0)
                limb |= limbs[static_cast<std::size_t>(i - whole - 1)] >> (32 - part);
            shifted.limbs[static_cast<std::size_t>(i)] = limb;
        }
        return shifted;
    }
    constexpr WideUnsigned shiftRightUnchecked(int count) const
    {
        WideUnsigned shifted;
        const int whole = count / 32;
        const int part = count % 32;
        for (int i = 0; i + whole <= 3; ++i) {
            std::uint32_t limb = limbs[static_cast<std::size_t>(i + whole)] >> part;
            if (part != 0 && i + whole + 1 <= 3)
                limb |= limbs[static_cast<std::size_t>(i + whole + 1)] << (32 - part);
            shifted.limbs[static_cast<std::size_t>(i)] = limb;
        }
        return shifted;
    }

    std::array<std::uint32_t, 4> limbs {};
};

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
