#pragma once

#include "locale_text.h"
#include "unit_words.h"

#include <engine/shop_purchase.h>

#include <string>
#include <string_view>

// The human-readable form of one conversion: the input as given, then one row per unit with its
// exact and its rounded-up text, the typed unit marked with '>'. `texts` are the engine's bytes
// (one character each, so they align by size) and are written in the locale's encoding; trailing
// spaces are left off.
//   2 3/4 yd
//     unit         exact       rounded up
//   > yards        2.75        2 3/4
//     inches       99          99
//     metres       2.5146099   2.6
//     centimetres  251.46099   251.5
void appendTable(std::string &out, std::string_view input, Unit unit, const ConversionTexts &texts,
    LocaleText &locale);

// The row of what to buy, after the table of the same conversion (`texts`), in its columns: the
// length in the step's unit, the count of steps and, with a price, the cost.
//     buy          2.75 m      11 steps of 25 cm, cost 41.22
void appendBuyRow(std::string &out, const engine::Purchase &purchase, const ConversionTexts &texts,
    LocaleText &locale);
