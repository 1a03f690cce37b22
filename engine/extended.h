#pragma once

#include <limits>

namespace engine {

// Every length is held and computed in the x87 80-bit format; the results must match that
// format bit for bit, so a platform where long double is anything else is refused here.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "Extended needs a 64-bit significand");
static_assert(
    std::numeric_limits<Extended>::max_exponent == 16384, "Extended needs a 15-bit exponent");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE binary64");

} // namespace engine
