#pragma once

#include "extended.h"
#include "short_text.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// The exact text of a finite length: 15 significant digits, rounded first to 18 digits (to
// nearest, ties to even) and then to 15 by the sixteenth digit (5 and up rounds away from zero),
// trailing zeros dropped. Fixed notation from 0.0001 up to below 10^15, scientific outside it.
//   0 -> "0",  0.9144036 -> "0.9144036",  3 * (1/36) -> "0.0833333333333333",  1e20 -> "1E20",
//   1.5e-7 -> "1.5E-7",  with ',' as separator 2.75 -> "2,75"
// Written into `text` in place of what it held, where the caller keeps it: a copy of a text just
// written byte by byte would wait for those bytes to reach the cache.
void writeExactText(Extended x, char separator, ShortText &text);

// The shape of the exact text: its significant digits, and the exponents e of the values
// 0.d1d2... x 10^e written in fixed notation (0.0001 up to below 10^15).
inline constexpr int ExactDigits = 15;
inline constexpr int LowestFixedExponent = -3;
inline constexpr int HighestFixedExponent = 15;

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
