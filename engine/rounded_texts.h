#pragma once

#include "extended.h"
#include "short_text.h"

#include <cstdint>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// The length rounded up to the next step of its unit, as shown in the read-only boxes. A value no
// more than 10^-15 above a step counts as on that step (except the step zero). Whole parts are
// 32-bit: beyond that range EInvalidOp, a carry past 2147483647 EIntOverflow.

// A value this close above a step counts as on it, so that the few units in the last place left
// by a conversion do not round it up to the next step.
inline const Extended Epsilon = Extended::nearestQuotient(1, 1'000'000'000'000'000);

// The least fraction that no longer counts as on the step numerator/denominator: the step plus
// Epsilon, rounded once. The quarters and eighths are exact, so each threshold is the extended
// value nearest to the decimal step + 10^-15: 1/4 -> 0.250000000000001, 7/8 -> 0.875000000000001.
Extended stepThreshold(std::int32_t numerator, std::int32_t denominator);

// x - trunc(x), with the sign of x.
inline Extended FractionalPart(Extended x) { return x - trunc(x); }

// Each text is written into `text` in place of what it held, where the caller keeps it (a copy of
// a text just written byte by byte would wait for those bytes to reach the cache). On an error
// `text` may hold anything.

// Next tenth: 2.5146099 -> "2.6",  2.5 -> "2.5",  0.9144036 -> "1",  0 -> "0".
void RoundUpTenths(Extended x, char separator, ShortText &text);

// Next quarter: 0 -> "",  1 -> "1 ",  2.734 -> "2 3/4",  2.8 -> "3 ",  0.5 -> "1/2".
void writeQuarters(Extended x, ShortText &text);

// Next eighth: 36 -> "36 ",  39.3699237404577 -> "39 3/8",  0.375 -> "3/8".
void writeEighths(Extended x, ShortText &text);

// A negative length shows a minus sign before the text of its magnitude, unless that text is
// empty or "0": -1.5 yards "1 1/2" -> "-1 1/2", -1.53 metres "1.6" -> "-1.6".
void makeSigned(bool negative, ShortText &text);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
