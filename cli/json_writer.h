#pragma once

#include "unit_words.h"

#include <engine/engine.h>

#include <string>
#include <string_view>

// One JSON object per line for each conversion, in UTF-8. Every text given here is UTF-8 already
// but the engine's texts of a conversion; in a JSON string '"', '\\' and the control characters
// (DEL too) are escaped.

// {"input": ..., "unit": ..., "exact": {...}, "rounded_up": {...}} and a line end; `line` > 0 puts
// "line": line first. `texts` are the engine's, Windows-1252 bytes made with `separator` as the
// decimal separator, and go in as UTF-8.
//   {"input": "1 yd", "unit": "yards", "exact": {"yards": "1", "inches": "36", ...}, ...}
void appendJsonConversion(std::string &out, long long line, std::string_view input, Unit unit,
    const ConversionTexts &texts, char separator);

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

// {"input": ..., "error": ..., "class": ...} and a line end, with "line" first as above.
//   {"input": "2 x yd", "error": "Error in FromYards box", "class": "EConvertError"}
void appendJsonError(std::string &out, long long line, std::string_view input,
    std::string_view message, std::string_view errorClass);
