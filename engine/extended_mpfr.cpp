#include "extended.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

Extended Extended::nearestQuotient(std::int64_t n, std::int64_t d)
{
    // Both integers are exact in 64 bits: one rounding, that of the division.
    return exactInteger(n) / exactInteger(d);
}

std::optional<Extended> Extended::nearest(const char *text)
{
    Extended r;
    const X87Range range;
    char *end = nullptr;
    // Base 0 reads decimals and, after "0x", hexadecimals; nearest for any number of digits.
    const int ternary = mpfr_strtofr(r.value, text, &end, 0, MPFR_RNDN);
    if (end == text || *end != '\0')
        return std::nullopt;
    r.subnormalize(ternary);
    return r;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
