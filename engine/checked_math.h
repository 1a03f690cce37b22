#pragma once

#include "errors.h"
#include "extended.h"

#include <cmath>
#include <cstdint>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// The processor's floating-point faults, raised as errors instead of trapped: nothing here relies
// on the FPU's exception masks, which are left as the C runtime sets them. The three that every
// text calls are defined here, so that they are inlined: a call passes an extended value through
// memory, and the x87 waits for each such store before it can load the value again.

// x rounded to the nearest double. Beyond the double range: EOverflow. Too small: loses precision
// or becomes zero, silently.
inline double toDouble(Extended x)
{
    const double d = x.roundedToDouble();
    if (std::isinf(d) && !isinf(x))
        throw EOverflow();
    return d;
}

// A value already truncated (trunc(x)) as an integer, for code that needs that value as well.
// Outside -2147483648..2147483647 (or a NaN): EInvalidOp. A value with a fraction:
// std::logic_error.
inline std::int32_t wholeToInt32(const Extended &whole)
{
#if defined(PELLOWIND_EXTENDED_NATIVE)
    return whole.wholeToInt32();
#else
    return int32OfWhole(whole.parts());
#endif
}

// x truncated toward zero. A result outside -2147483648..2147483647 (or a NaN): EInvalidOp.
//   2.9 -> 2,  -2.9 -> -2,  2147483647.9 -> 2147483647,  2147483648.0 -> EInvalidOp
inline std::int32_t truncToInt32(const Extended &x) { return wholeToInt32(trunc(x)); }

// a + b, or EIntOverflow when the sum leaves the 32-bit range.
inline std::int32_t checkedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw EIntOverflow();
    return sum;
}

// n / d in extended precision. d == 0: EZeroDivide when n != 0, EInvalidOp when n == 0.
Extended checkedDivide(Extended n, Extended d);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
