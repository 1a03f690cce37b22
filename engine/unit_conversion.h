#pragma once

#include "extended.h"

namespace engine {

// One inch is 2.54001 cm, so one yard is 0.9144036 m. Each constant is the extended value
// nearest to the number it stands for.
inline constexpr Extended InchesPerYard = 36.0L;
inline constexpr Extended CentimetresPerInch = 2.54001L;
inline constexpr Extended MetresPerCentimetre = 0.01L;
inline constexpr Extended CentimetresPerMetre = 100.0L;
// Nearest to 1/36 and to 1/91.44036 (= 25000/2286009, yards per centimetre); writing them as a
// division would round twice and can miss the nearest value by one unit in the last place.
inline constexpr Extended YardsPerInch = 0x1.c71c71c71c71c71cp-6L;
inline constexpr Extended YardsPerCentimetre = 0x1.665a924b1156af4ep-7L;

// y yards in metres: y * 36 * 2.54001 * 0.01 in extended precision, rounded to double.
//   1 -> 0.9144036
double YardsToMetres(double y);

// m metres in yards: m * 100 * (1/91.44036) in extended precision, rounded to double; EOverflow
// above about 1.644e308.
//   1 -> 1.0936089927904921
double MetresToYards(double m);

} // namespace engine
