#include "decimal_digits.h"

#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    __extension__ typedef unsigned __int128 UInt128;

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

    struct Unpacked
    {
        std::uint64_t significand; // integer bit included; set for every normal value
        int exponent; // the value is significand x 2^(exponent - 63)
    };

    Unpacked unpack(Extended x)
    {
        const long double value = x.longDouble();
        unsigned char raw[sizeof value];
        std::memcpy(raw, &value, sizeof raw);
        Unpacked u {};
        std::memcpy(&u.significand, raw, 8);
        std::uint16_t signAndExponent;
        std::memcpy(&signAndExponent, raw + 8, 2);
        u.exponent = (signAndExponent & 0x7fff) - 16383;
        return u;
    }

    // significand x 2^(exponent - 63) x 10^scale, cut to an integer, with what was cut off.
    struct Scaled
    {
        std::uint64_t whole;
        UInt128 remainder;
        UInt128 half;
    };

    Scaled scale(const Unpacked &u, int scale)
    {
        const UInt128 product =
            static_cast<UInt128>(u.significand) * powersOfFive[static_cast<std::size_t>(scale)];
        // Within the exact range the binary exponent of the product stays negative:
        // 5 <= shift <= 70.
        const int shift = 63 - u.exponent - scale;
        const UInt128 one = 1;
        return { static_cast<std::uint64_t>(product >> shift), product & ((one << shift) - 1),
            one << (shift - 1) };
    }

} // namespace

DecimalDigits roundTo18Digits(Extended magnitude)
{
    const Unpacked u = unpack(magnitude);
    if (u.exponent < MinExactExponent || u.exponent > MaxExactExponent)
        return roundTo18DigitsByLibrary(magnitude);

    // floor(exponent x log10 2) for the value's lower power of two; the value's own decimal
    // exponent is this or one more.
    const int lowerDecimalExponent = (u.exponent * 78913) >> 18;
    int power = 17 - lowerDecimalExponent;
    Scaled s = scale(u, power);
    if (s.whole >= TenTo18)
        s = scale(u, --power);

    std::uint64_t digits = s.whole;
    if (s.remainder > s.half || (s.remainder == s.half && (digits & 1) != 0))
        ++digits;
    int exponent = 18 - power;
    if (digits == TenTo18) {
        digits = TenTo17;
        ++exponent;
    }
    return { digits, exponent };
}

DecimalDigits roundTo18DigitsByLibrary(Extended magnitude)
{
    // "d.ddddddddddddddddde-x": to_chars rounds to nearest, ties to even, exactly, and unlike
    // printf it writes the same characters under every locale.
    char text[48];
    const std::to_chars_result written = std::to_chars(
        text, text + sizeof text, magnitude.longDouble(), std::chars_format::scientific, 17);
    const std::string_view shape(text, static_cast<std::size_t>(written.ptr - text));
    if (written.ec != std::errc() || shape.size() < 21 || shape[1] != '.' || shape[19] != 'e')
        throw std::logic_error("unexpected decimal digits: " + std::string(shape));
    std::uint64_t digits = 0;
    for (std::size_t i = 0; i < 19; ++i) {
        if (i == 1)
            continue;
        if (shape[i] < '0' || shape[i] > '9')
            throw std::logic_error("unexpected decimal digits: " + std::string(shape));
        digits = digits * 10 + static_cast<std::uint64_t>(shape[i] - '0');
    }
    // from_chars takes no plus sign.
    const std::size_t exponentStart = shape[20] == '+' ? 21 : 20;
    int exponent = 0;
    const std::from_chars_result read =
        std::from_chars(shape.data() + exponentStart, shape.data() + shape.size(), exponent);
    if (read.ec != std::errc() || read.ptr != shape.data() + shape.size())
        throw std::logic_error("unexpected decimal exponent: " + std::string(shape));
    return { digits, exponent + 1 };
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
