#pragma once

#include "unit_words.h"

#include <engine/engine.h>

#include <array>
#include <string>
#include <string_view>

// One JSON object per line for each conversion. Every text given here is UTF-8 already; in a
// JSON string '"', '\\' and the control characters (DEL too) are escaped.

// The eight texts of one conversion in UTF-8, indexed by Unit: views, so that texts already in
// UTF-8 (plain ASCII, nearly all) go into the JSON without a copy of their own.
struct Utf8Texts
{
    std::array<std::string_view, 4> exact;
    std::array<std::string_view, 4> roundedUp;
};

// {"input": ..., "unit": ..., "exact": {...}, "rounded_up": {...}} and a line end; `line` > 0 puts
// "line": line first.
//   {"input": "1 yd", "unit": "yards", "exact": {"yards": "1", "inches": "36", ...}, ...}
void appendJsonConversion(
    std::string &out, long long line, std::string_view input, Unit unit, const Utf8Texts &texts);
// The same for the engine's texts as they are, when every byte of them is plain in JSON (as it
// is unless the decimal separator is not).
void appendJsonConversion(std::string &out, long long line, std::string_view input, Unit unit,
    const ConversionTexts &texts);

// What to buy for one conversion, its texts in UTF-8.
struct Utf8Purchase
{
    std::string_view length;
    Unit unit;
    long long steps;
    std::string_view step;
    std::string_view cost;
    // Whether there is a cost at all (a price was given).
    bool priced;
};

// Adds "buy": {"length": ..., "unit": ..., "steps": ..., "step": ..., "cost": ...} ("cost" only
// when priced) to the object that ends `out`, as appendJsonConversion wrote it.
//   ..., "buy": {"length": "2.75", "unit": "metres", "steps": 11, "step": "25 cm",
//   "cost": "41.22"}}
void appendJsonPurchase(std::string &out, const Utf8Purchase &purchase);

// Whether `c` stands in a JSON string as it is, in ASCII and without an escape.
bool isPlainInJson(char c);

// {"input": ..., "error": ..., "class": ...} and a line end, with "line" first as above.
//   {"input": "2 x yd", "error": "Error in FromYards box", "class": "EConvertError"}
void appendJsonError(std::string &out, long long line, std::string_view input,
    std::string_view message, std::string_view errorClass);
