#pragma once

#include "length_conversion.h"
#include "unit_words.h"

#include <string>
#include <string_view>

// One JSON object per line for each conversion. Every text given here is UTF-8 already.

// `value` as a JSON string, quotes included: '"', '\\' and the control characters escaped.
void appendJsonString(std::string &out, std::string_view value);

// {"input": ..., "unit": ..., "exact": {...}, "rounded_up": {...}} and a line end; `line` > 0 puts
// "line": line first. `texts` are the UTF-8 texts, indexed by Unit.
//   {"input": "1 yd", "unit": "yards", "exact": {"yards": "1", "inches": "36", ...}, ...}
void appendJsonConversion(std::string &out, long long line, std::string_view input, Unit unit,
    const ConversionTexts &texts);

// {"input": ..., "error": ..., "class": ...} and a line end, with "line" first as above.
//   {"input": "2 x yd", "error": "Error in FromYards box", "class": "EConvertError"}
void appendJsonError(std::string &out, long long line, std::string_view input,
    std::string_view message, std::string_view errorClass);
