#pragma once

#include "box_names.h"
#include "shared_namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// How a shop sells: its step, its minimum cut and its price, read from what the user typed, and
// the texts of what to buy. Everything here is exact: each step is a whole fraction of a yard or a
// metre, prices are decimals, and counts and costs are computed in integers. The count itself,
// from a stored length, is in shop_purchase.h. Texts are Windows-1252 bytes; `separator` is the
// one-byte decimal separator, as for every length.

// One step of the shop: 1/perUnit of a yard (unit Yards) or of a metre (unit Metres).
struct ShopStep
{
    Unit unit;
    std::int32_t perUnit;

    friend constexpr bool operator==(const ShopStep &, const ShopStep &) = default;
};

// The steps shops sell by, and no others: 1/8, 1/4, 1/2 and 1 yd; 1, 10, 25, 50 and 100 cm.
inline constexpr ShopStep ShopSteps[] = {
    { Unit::Yards, 8 },
    { Unit::Yards, 4 },
    { Unit::Yards, 2 },
    { Unit::Yards, 1 },
    { Unit::Metres, 100 },
    { Unit::Metres, 10 },
    { Unit::Metres, 4 },
    { Unit::Metres, 2 },
    { Unit::Metres, 1 },
};

// The step that `number` of `unit` is exactly, when it is one of ShopSteps. `number` is a decimal
// with `separator`, a fraction or a whole number and a fraction, as a length is typed ("0.5",
// "1/8", "1 1/2", "\xBD", an eighth's bytes), of at most 15 digits in each of its numbers.
//   Centimetres "25" -> {Metres, 4},  Metres "0.1" -> {Metres, 10},  Yards "1/8" -> {Yards, 8},
//   Inches "9" -> {Yards, 4},  Centimetres "20" -> nothing,  Metres "0.9144036" -> nothing
std::optional<ShopStep> readShopStep(Unit unit, std::string_view number, char separator);

// The step as the shop names it: "1/8 yd", "1 yd", "1 cm", "25 cm", "100 cm".
std::string stepText(ShopStep step);

// The minimum cut `number` of `unit` as a count of steps, when it is a whole number of them, zero
// or more, in a unit of the step's own kind (yards or inches for a yard step, metres or
// centimetres for a metric one); read as readShopStep reads.
//   {Metres, 10}: Centimetres "50" -> 5,  Metres "0,5" with ',' -> 5,  Centimetres "55" -> nothing
//   {Yards, 8}: Yards "1 1/2" -> 12,  Inches "9" -> 2,  Metres "1" -> nothing
std::optional<std::int64_t> readMinimumSteps(
    ShopStep step, Unit unit, std::string_view number, char separator);

// The length of `steps` >= 0 steps in the step's unit: yards as a whole number and a fraction in
// lowest terms ("1", "2 7/8", "1/8", "0"), metres as a decimal with `separator` and no trailing
// zero ("2.75", "0.5", "3", "0").
std::string lengthToBuyText(ShopStep step, std::int64_t steps, char separator);

// A price of one yard or one metre, in ten-thousandths of the currency's unit.
struct Price
{
    std::int64_t tenThousandths;
};

// The price in `text`: digits, and at most once `separator` with one to four digits after it;
// at most 11 digits before it; spaces around. A thousands separator, a sign or anything else:
// nothing.
//   "14.99" -> 149900,  "5" -> 50000,  ".5" -> 5000,  "1,234.5" -> nothing,  "2.12345" -> nothing
std::optional<Price> readPrice(std::string_view text, char separator);

// The minor digits a cost is rounded to.
inline constexpr int DefaultMinorDigits = 2;
inline constexpr int MaxMinorDigits = 3;

// What `steps` steps cost at `price` per yard or metre: exact, rounded half away from zero to
// `minorDigits` (0 to MaxMinorDigits) digits after `separator`, which are all written; no grouping.
//   11 x {Metres, 4} at 14.99, 2 digits -> "41.22" (41.2225),  at 5.02 -> "13.81" (13.805),
//   9 x {Yards, 8} at 10, 0 digits -> "11" (11.25)
std::string costText(
    ShopStep step, std::int64_t steps, Price price, int minorDigits, char separator);

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
