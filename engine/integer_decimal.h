#pragma once

#include "extended_parts.h"
#include "shared_namespace.h"

#include <cstdint>
#include <string_view>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// Decimal conversions of the extended format in integer arithmetic alone, exact for every input:
// what a backend uses where the C library's own cannot be trusted (mingw-w64's reader goes wrong
// beyond 20,000 digits and on some ties among the denormals, and its C runtime has no per-thread
// locale). They read no locale, no rounding mode and no library state. Slow only at the ends of the
// range: a few milliseconds for a text of 11,000 digits near the smallest denormal.

// The value of the format nearest a number as CNumber::plain writes it ([-]digits "e" exponent in
// base 10, [-]"0x" digits "p" exponent in base 16), ties to even; beyond the largest finite value,
// infinity; below half the smallest denormal, zero. Both keep the sign.
//   "25e-3" -> 0.025 rounded,  "-0x18p-1" -> -12,  "1e99999" -> infinity
ExtendedParts nearestPlainByIntegers(std::string_view plain, int base);

// A finite positive value rounded to 18 significant decimal digits, to nearest with ties to even:
// 0.d1...d18 x 10^exponent, 10^17 <= digits < 10^18 (as DecimalDigits, decimal_digits.h).
//   1 -> {100000000000000000, 1},  2^-16445 -> {364519953188247460, -4950}
struct IntegerDigits
{
    std::uint64_t digits;
    int exponent;
};
IntegerDigits eighteenDigitsByIntegers(const ExtendedParts &positive);

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
