/*
 * Each conversion multiplies step by step in Extended and rounds to double once, on return.
 */
#include "unit_conversion.h"

#include "checked_math.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

double YardsToMetres(double y)
{
    Extended p = y * InchesPerYard;
    p = p * CentimetresPerInch;
    p = p * MetresPerCentimetre;
    return toDouble(p);
}

double MetresToYards(double m)
{
    // For m near 1.6e308 this product exceeds double's range, so it must stay Extended.
    Extended p = m * CentimetresPerMetre;
    p = p * YardsPerCentimetre;
    return toDouble(p);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
