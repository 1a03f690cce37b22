#include "checked_math.h"

#include "errors.h"

#include <cmath>
#include <limits>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

double toDouble(Extended x)
{
    const double d = x.roundedToDouble();
    if (std::isinf(d) && !isinf(x))
        throw EOverflow();
    return d;
}

std::int32_t truncToInt32(Extended x)
{
    const Extended t = trunc(x);
    // The comparisons are false for a NaN, which is invalid too.
    if (!(t >= std::numeric_limits<std::int32_t>::min()
            && t <= std::numeric_limits<std::int32_t>::max()))
        throw EInvalidOp();
    return t.toInt32();
}

std::int32_t checkedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw EIntOverflow();
    return sum;
}

Extended checkedDivide(Extended n, Extended d)
{
    if (d == 0) {
        if (n == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return n / d;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
