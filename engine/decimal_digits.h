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
// not store a magnitude of its own first): exact integer arithmetic on the value's parts where it
// lies between about 1.2e-10 and 5.7e17 (every length a person types), the library's conversion
// elsewhere.
DecimalDigits roundTo18Digits(Extended x);

// The same through the backend's library alone, for any positive finite value, correctly rounded:
// glibc's printf ("%.17Le") under the C locale, whatever the program's, on the native backend;
// mpfr_get_str, which reads no locale, on the MPFR backend. Slower.
DecimalDigits roundTo18DigitsByLibrary(Extended magnitude);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
