#pragma once

#include "extended_parts.h"
#include "shared_namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// A number in C syntax, checked and written again without a point, for a backend's conversion to
// read: nothing in it is left for a locale's decimal point or a library's own syntax to decide.
//   "-2.75e1" -> { Finite, 10, "-275e-1" },  "0x1.8p3" -> { Finite, 16, "0x18p-1" },
//   "-inf" -> { Infinity, negative },  "nan" -> { NaN }
struct CNumber
{
    ExtendedParts::Kind kind; // Finite for any number (a zero included), Infinity or NaN
    bool negative;
    int base; // 10 ("e", a power of ten) or 16 ("0x", "p", a power of two)
    std::string plain; // [-]digits, without leading zeros ("0" for none), "e" or "p", the exponent
};

// The whole text as one number: an optional sign, then decimal digits with an optional point and
// an optional exponent ("25e-3", ".5", "7."), "0x" or "0X" and hexadecimal digits with an optional
// point and an optional binary exponent ("0x1.8p3"), "inf", "infinity" or "nan" in any case.
// Nothing for anything else, spaces included.
std::optional<CNumber> readCNumber(std::string_view text);

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
