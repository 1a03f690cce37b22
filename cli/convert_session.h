#pragma once

#include "locale_text.h"
#include "unit_words.h"

#include <engine/shop_purchase.h>

#include <string>
#include <string_view>

// Turns lines such as "2 3/4 yd" into their output: a table or a JSON object on `out`, and for a
// length that fails, one report line on `errors` as well.
class ConvertSession
{
public:
    enum class Format { Table, Json };

    // With `shop`, each conversion also says what to buy there (a "buy" row, a "buy" object).
    ConvertSession(LocaleText &locale, char decimalSeparator, Format format,
        std::optional<engine::ShopSettings> shop = std::nullopt);

    // Converts one line in the locale's encoding. `lineNumber` is its number in a list (it then
    // goes into the JSON object and the report), 0 for the length of the command line. Returns
    // whether it converted. A line without a unit fails like an unreadable length; bytes that are
    // not valid in the locale's encoding are an unreadable length of the unit's entry box.
    bool convertLine(
        std::string_view line, long long lineNumber, std::string &out, std::string &errors);

private:
    void appendJsonWithPurchase(std::string &out, long long lineNumber, std::string_view input,
        Unit unit, const ConversionTexts &texts, const engine::Purchase &purchase);
    void fail(std::string_view line, long long lineNumber, std::string_view message,
        std::string_view errorClass, std::string &out, std::string &errors);

    LocaleText &locale;
    Format format;
    std::optional<engine::ShopSettings> shop;
    char separator;
    // Kept from line to line, so their memory is reused; they hold only texts that need converting.
    std::string ansiInput;
    std::string utf8Input;
    // Tables after the first are set apart by a blank line.
    long long tablesWritten = 0;
};

// The one-line message for a line that names no unit.
//   "2 ft" -> "\"ft\" is not a unit (yd, in, m, cm)",  "2" -> "no unit (yd, in, m, cm) after \"2\""
std::string noUnitMessage(std::string_view line);
