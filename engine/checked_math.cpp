#include "checked_math.h"

#include "errors.h"

#include <cmath>
#include <limits>

namespace engine {

double toDouble(Extended x)
{
    const double d = static_cast<double>(x);
    if (std::isinf(d) && !std::isinf(x))
        throw EOverflow();
    return d;
}

std::int32_t truncToInt32(Extended x)
{
    const Extended t = std::trunc(x);
    // The comparisons are false for a NaN, which is invalid too.
    if (!(t >= -2147483648.0L && t <= 2147483647.0L))
        throw EInvalidOp();
    return static_cast<std::int32_t>(t);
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
        if (n == 0 || std::isnan(n))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return n / d;
}

} // namespace engine
