#pragma once

#include "extended.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// The value nearest a decimal number given by its digits (the whole part and the fraction, as
// typed, leading zeros allowed) and its exponent of ten, as one correctly rounded division of two
// integers exact in 64 bits: up to 18 significant digits and a scale of at most 18 either way
// (every length a person types). Nothing for any other number, and for zero (whose sign only the
// text keeps): the caller then converts the text, which gives the same value, more slowly.
//   ("2", "5146099", 0) -> 25146099 / 10^7,  ("1", "5", -3) -> 15 / 10^4,  ("", "", 0) -> nothing
//   ("3", "", 2) -> 300 / 1,  ("1", "0000000000000000005", 0) -> nothing (19 digits)
std::optional<Extended> nearestByDivision(
    bool negative, std::string_view whole, std::string_view fraction, std::int64_t exponent);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
