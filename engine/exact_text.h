#pragma once

#include "extended.h"

#include <string>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// The exact text of a finite length: 15 significant digits, rounded first to 18 digits (to
// nearest, ties to even) and then to 15 by the sixteenth digit (5 and up rounds away from zero),
// trailing zeros dropped. Fixed notation from 0.0001 up to below 10^15, scientific outside it.
//   0 -> "0",  0.9144036 -> "0.9144036",  3 * (1/36) -> "0.0833333333333333",  1e20 -> "1E20",
//   1.5e-7 -> "1.5E-7",  with ',' as separator 2.75 -> "2,75"
std::string ExactText(Extended x, char separator);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
