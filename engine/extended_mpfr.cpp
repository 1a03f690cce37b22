#include "extended.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

Extended Extended::nearestQuotient(std::int64_t n, std::int64_t d)
{
    // Both integers are exact in 64 bits: one rounding, that of the division.
    return exactInteger(n) / exactInteger(d);
}

Extended Extended::nearestPlain(const char *plain, int base)
{
    Extended r;
    const X87Range range;
    // Nearest for any number of digits. The text has been checked: all of it is the number.
    r.subnormalize(mpfr_strtofr(r.value, plain, nullptr, base, MPFR_RNDN));
    return r;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
