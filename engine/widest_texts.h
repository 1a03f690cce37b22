#pragma once

#include "extended.h"

#include <string>
#include <vector>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// The longest texts the engine writes into a box outside scientific notation, made by its own
// text routines at the ends of their ranges: the exact text with all its significant digits at
// either end of fixed notation, and the rounded-up texts of the most negative whole part they
// show with their longest fraction. A front end sizes its boxes by them, reading every digit as
// any digit, so the boxes follow a change of the formats. With '.' as separator:
//   "-0.000123456789012345", "-123456789012345", "-2147483647 3/4", "-2147483647 7/8",
//   "-2147483647.9"
std::vector<std::string> WidestTexts(char separator);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
