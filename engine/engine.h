#pragma once

// Every public header of the measurement engine at once, for the tests, fuzzers, benchmarks and
// the command line, which drive all of it. The window includes only what it uses: box.h,
// converter.h (with box_names.h), decimal_separator.h, errors.h, widest_texts.h and
// windows1252.h. decimal_digits.h, the first stage of the exact text, is included where it is
// tested.
#include "box.h"
#include "box_names.h"
#include "checked_math.h"
#include "conversion.h"
#include "converter.h"
#include "errors.h"
#include "exact_text.h"
#include "extended.h"
#include "length_reading.h"
#include "rounded_texts.h"
#include "shop_purchase.h"
#include "shop_settings.h"
#include "unit_conversion.h"
#include "utf8.h"
#include "widest_texts.h"
#include "windows1252.h"
