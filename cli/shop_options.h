#pragma once

#include "locale_text.h"
#include "options.h"

#include <engine/shop_purchase.h>

#include <optional>

// How the shop sells, read from --sold-by, --minimum, --price and --price-digits with the decimal
// separator the lengths are read with; nothing without --sold-by. A value that cannot be read, or
// one of the other three without --sold-by, raises UsageError with a message that says what the
// option expects.
//   --sold-by 25cm --price 14.99 -> {Metres, 4}, price 149900 ten-thousandths, 2 digits
//   --sold-by 20cm -> UsageError "--sold-by takes one of 1/8yd, ..., 100cm, not '20cm'"
std::optional<engine::ShopSettings> shopSettingsFrom(
    const Options &options, char separator, LocaleText &locale);
