#pragma once

#include "extended.h"

#include <cstdint>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// A positive value rounded to 18 significant decimal digits, to nearest with ties to even: the
// first stage of the exact text. The value is 0.d1d2...d18 x 10^exponent, where d1...d18 are the
// decimal digits of `digits` (10^17 <= digits < 10^18).
//   1 -> {100000000000000000, 1},  0.0001 -> {100000000000000000, -3},
//   1234567890123454995 -> {123456789012345500, 19} (a tie, to the even 18th digit)
struct DecimalDigits
{
    std::uint64_t digits;
    int exponent;
    bool operator==(const DecimalDigits &) const = default;
};

// The magnitude of any finite non-zero value (the sign is not looked at, so the exact text need
// not store a magnitude of its own first): exact integer arithmetic on the value's bits where it
// lies between about 1.2e-10 and 5.7e17 (every length a person types), the library's conversion
// elsewhere.
DecimalDigits roundTo18Digits(Extended x);

// The same through the library's correctly rounded conversion alone, for any positive finite
// value: std::to_chars's on the native backend (never printf, whose decimal point is the
// locale's), MPFR's on the MPFR backend. Slower; the reference the integer arithmetic is tested
// against.
DecimalDigits roundTo18DigitsByLibrary(Extended magnitude);

// The magnitude of a normal value as significand x 2^(exponent - 63), the significand's top bit
// set, read from the backend's own representation.
struct BinaryParts
{
    std::uint64_t significand;
    int exponent;
};
BinaryParts binaryParts(Extended magnitude);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
