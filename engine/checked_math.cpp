/*
 * Divides extended values, throwing on a zero divisor before any quotient is formed.
 */
#include "checked_math.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

Extended checkedDivide(Extended n, Extended d)
{
    if (d == 0) {
        // Tested first, or 0 / 0 would raise EZeroDivide.
        if (n == 0)
            throw EInvalidOp(ErrorCause::ZeroDenominator);
        throw EZeroDivide();
    }
    return n / d;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
