#pragma once

#include "extended.h"
#include "shop_settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// The count of a shop's steps that covers a stored length: the least whole n >= 0 with
// n x step >= length - t, computed exactly, where t, the tolerance, is the larger of 10^-15 and
// 2^-50 x length. A length that is a whole number of steps up to its binary representation (a few
// units in the last place either way) so stays on it, and a length of t or less, zero and
// negative lengths included, buys nothing. `length` is in the step's unit: the stored yards for a
// yard step, the stored metres for a metric one. An infinity, a NaN, or a length of 2^56 or more
// (whose count might not fit in 64 bits): EInvalidOp.
//   {Metres, 10}, the double nearest 16.1 (about 1.4 x 10^-15 above it) -> 161
//   {Yards, 4}, the yards of "640.08252 cm" (7, up to the last place) -> 28
//   {Yards, 8}, the yards of "1 m" (1.0936...) -> 9,  {Metres, 4}, 0 -> 0
std::int64_t stepsToBuy(ShopStep step, const Extended &length);

// What a shop sells: its step, the minimum cut in steps (0: none), and optionally the price of one
// yard or metre with the minor digits of its currency.
struct ShopSettings
{
    ShopStep step;
    std::int64_t minimumSteps = 0;
    std::optional<Price> price {};
    int minorDigits = DefaultMinorDigits;
};

// What to buy for one length: the length in the step's unit (lengthToBuyText), that unit
// (Yards or Metres), the count of steps, the step's text, and the cost (empty without a price).
struct Purchase
{
    std::string length;
    Unit unit;
    std::int64_t steps;
    std::string step;
    std::string cost;
};

// The purchase for the length stored as `yards` and `metres` (as a conversion stores them):
// stepsToBuy on the length in the step's unit, raised to the minimum when it buys anything.
//   {{Metres, 4}, price 14.99}, yards and metres of "2 3/4 yd" -> "2.75" metres, 11, "25 cm",
//   "41.22";  {{Metres, 10}, minimum 5}, metres of "30 cm" -> "0.5", 5, "10 cm", ""
Purchase purchaseFor(
    const ShopSettings &settings, const Extended &yards, const Extended &metres, char separator);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
