#include "decimal_digits.h"

#include <array>
#include <cstddef>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    constexpr std::uint64_t TenTo17 = 100000000000000000ULL;
    constexpr std::uint64_t TenTo18 = 1000000000000000000ULL;

    // 5^0 ... 5^27: 5^27 times a 64-bit significand still fits in 128 bits.
    constexpr int MaxPowerOfFive = 27;
    constexpr std::array<std::uint64_t, MaxPowerOfFive + 1> powersOfFive = [] {
        std::array<std::uint64_t, MaxPowerOfFive + 1> powers {};
        powers[0] = 1;
        for (int i = 1; i <= MaxPowerOfFive; ++i)
            powers[static_cast<std::size_t>(i)] = powers[static_cast<std::size_t>(i - 1)] * 5;
        return powers;
    }();

    // The binary exponents of the exact range: from 2^-33 (about 1.2e-10, scaled by at most
    // 10^27) to below 2^59 (about 5.7e17, never scaled down).
    constexpr int MinExactExponent = -33;
    constexpr int MaxExactExponent = 58;

    // A 128-bit product in two halves: 32-bit Arm has no 128-bit integer type.
    struct Product
    {
        std::uint64_t high;
        std::uint64_t low;

        bool bit(int n) const { return ((n < 64 ? low >> n : high >> (n - 64)) & 1) != 0; }
        // Whether any of the bits below bit n is set (0 < n < 128).
        bool anyBelow(int n) const
        {
            if (n <= 64)
                return (n == 64 ? low : low & ((std::uint64_t { 1 } << n) - 1)) != 0;
            return low != 0 || (high & ((std::uint64_t { 1 } << (n - 64)) - 1)) != 0;
        }
        // The product shifted right by n bits (0 < n < 128), when that fits in 64 bits.
        std::uint64_t shiftedRight(int n) const
        {
            return n < 64 ? high << (64 - n) | low >> n : high >> (n - 64);
        }
    };

    Product multiply(std::uint64_t a, std::uint64_t b)
    {
#ifdef __SIZEOF_INT128__
        __extension__ typedef unsigned __int128 UInt128;
        const UInt128 p = static_cast<UInt128>(a) * b;
        return { static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p) };
#else
        // Schoolbook on 32-bit halves.
        const std::uint64_t aLow = a & 0xffffffff, aHigh = a >> 32;
        const std::uint64_t bLow = b & 0xffffffff, bHigh = b >> 32;
        const std::uint64_t lowLow = aLow * bLow;
        const std::uint64_t highLow = aHigh * bLow;
        const std::uint64_t lowHigh = aLow * bHigh;
        const std::uint64_t middle =
            (lowLow >> 32) + (highLow & 0xffffffff) + (lowHigh & 0xffffffff);
        return { aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xffffffff) };
#endif
    }

    // significand x 2^(exponent - 63) x 10^scale, cut to an integer, with how the rest compares
    // with one half.
    struct Scaled
    {
        std::uint64_t whole;
        bool halfOrMore;
        bool moreThanHalf;
    };

    Scaled scale(const ExtendedParts &parts, int scale)
    {
        const Product product =
            multiply(parts.significand, powersOfFive[static_cast<std::size_t>(scale)]);
        // Within the exact range the binary exponent of the product stays negative:
        // 5 <= shift <= 70.
        const int shift = 63 - static_cast<int>(parts.exponent) - scale;
        const bool halfOrMore = product.bit(shift - 1);
        return { product.shiftedRight(shift), halfOrMore,
            halfOrMore && product.anyBelow(shift - 1) };
    }

} // namespace

DecimalDigits roundTo18Digits(Extended x)
{
    const ExtendedParts parts = x.parts();
    if (parts.exponent < MinExactExponent || parts.exponent > MaxExactExponent)
        return roundTo18DigitsByLibrary(fabs(x));

    // floor(exponent x log10 2) for the value's lower power of two; the value's own decimal
    // exponent is this or one more.
    const int lowerDecimalExponent = static_cast<int>(parts.exponent * 78913 >> 18);
    int power = 17 - lowerDecimalExponent;
    Scaled s = scale(parts, power);
    if (s.whole >= TenTo18)
        s = scale(parts, --power);

    std::uint64_t digits = s.whole;
    if (s.moreThanHalf || (s.halfOrMore && (digits & 1) != 0))
        ++digits;
    int exponent = 18 - power;
    if (digits == TenTo18) {
        digits = TenTo17;
        ++exponent;
    }
    return { digits, exponent };
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
