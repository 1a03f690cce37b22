#include "decimal_digits.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

BinaryParts binaryParts(Extended magnitude)
{
    // The x87 format in memory: the 64-bit significand (its integer bit included), then the sign
    // and the 15-bit exponent biased by 16383.
    const long double value = magnitude.longDouble();
    unsigned char raw[sizeof value];
    std::memcpy(raw, &value, sizeof raw);
    BinaryParts parts {};
    std::memcpy(&parts.significand, raw, 8);
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, raw + 8, 2);
    parts.exponent = (signAndExponent & 0x7fff) - 16383;
    return parts;
}

DecimalDigits roundTo18DigitsByLibrary(Extended magnitude)
{
    // "d.ddddddddddddddddde+x": the C library rounds to nearest, ties to even, exactly.
    char text[48];
    std::snprintf(text, sizeof text, "%.17Le", magnitude.longDouble());
    std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
    for (int i = 2; i < 19; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    const int exponent = static_cast<int>(std::strtol(text + 20, nullptr, 10));
    return { digits, exponent + 1 };
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
