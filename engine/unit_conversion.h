#pragma once

#include "extended.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// One inch is 2.54001 cm, so one yard is 0.9144036 m. Each constant is the extended value
// nearest to the number it stands for.
inline const Extended InchesPerYard = 36;
inline const Extended CentimetresPerInch = Extended::nearestQuotient(254001, 100000);
inline const Extended MetresPerCentimetre = Extended::nearestQuotient(1, 100);
inline const Extended CentimetresPerMetre = 100;
// Nearest to 1/36 and to 1/91.44036 = 25000/2286009 (yards per centimetre): one division of exact
// integers. Dividing 1 by the extended product 36 x 2.54001 would round twice and can miss the
// nearest value by one unit in the last place.
inline const Extended YardsPerInch = Extended::nearestQuotient(1, 36);
inline const Extended YardsPerCentimetre = Extended::nearestQuotient(25000, 2286009);

// y yards in metres: y * 36 * 2.54001 * 0.01 in extended precision, rounded to double.
//   1 -> 0.9144036
double YardsToMetres(double y);

// m metres in yards: m * 100 * (1/91.44036) in extended precision, rounded to double; EOverflow
// above about 1.644e308.
//   1 -> 1.0936089927904921
double MetresToYards(double m);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
