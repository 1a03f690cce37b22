/*
 * Turns C number text into an Extended, passing only finite numbers on to the backend's
 * nearestPlain.
 */
#include "extended.h"

#include "c_number.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

std::optional<Extended> Extended::nearest(const char *text)
{
    const std::optional<CNumber> number = readCNumber(text);
    if (!number)
        return std::nullopt;
    // An infinity or NaN has no digits to round, so kind and sign suffice.
    if (number->kind != ExtendedParts::Kind::Finite)
        return fromParts({ number->kind, number->negative, 0, 0 });
    return nearestPlain(number->plain.c_str(), number->base);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
