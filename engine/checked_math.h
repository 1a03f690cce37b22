#pragma once

#include "extended.h"

#include <cstdint>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// The processor's floating-point faults, raised as errors instead of trapped: nothing here relies
// on the FPU's exception masks, which are left as the C runtime sets them.

// x rounded to the nearest double. Beyond the double range: EOverflow. Too small: loses precision
// or becomes zero, silently.
double toDouble(Extended x);

// x truncated toward zero. A result outside -2147483648..2147483647 (or a NaN): EInvalidOp.
//   2.9 -> 2,  -2.9 -> -2,  2147483647.9 -> 2147483647,  2147483648.0 -> EInvalidOp
std::int32_t truncToInt32(Extended x);

// a + b, or EIntOverflow when the sum leaves the 32-bit range.
std::int32_t checkedAdd(std::int32_t a, std::int32_t b);

// n / d in extended precision. d == 0: EZeroDivide when n != 0, EInvalidOp when n == 0.
Extended checkedDivide(Extended n, Extended d);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
