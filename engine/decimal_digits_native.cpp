#include "decimal_digits.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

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
