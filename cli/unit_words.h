#pragma once

#include <engine/box_names.h>
#include <engine/short_text.h>

#include <cstddef>
#include <optional>
#include <string_view>

// The four units a length can be given in, and the words that name them.
using engine::Unit;

inline constexpr Unit allUnits[] = { Unit::Yards, Unit::Inches, Unit::Metres, Unit::Centimetres };

// The eight texts of one conversion, Windows-1252 bytes, each under its box's name.
using ConversionTexts = engine::EachBox<engine::ShortText>;

// Indexed by Unit. At namespace scope, so that the table is made once and not on each call.
inline constexpr std::string_view unitNames[] = { "yards", "inches", "metres", "centimetres" };

// The unit's name in the output: "yards", "inches", "metres", "centimetres".
constexpr std::string_view unitName(Unit unit) { return unitNames[static_cast<std::size_t>(unit)]; }

// One line split into its length and its unit.
struct UnitSplit
{
    std::string_view lengthText; // everything before the unit, untouched
    Unit unit;
};

// The last word of `line` names the unit, in any case: yd, yard, yards, in, inch, inches, m,
// metre(s), meter(s), cm, centimetre(s), centimeter(s). It may be glued to the length; the longest
// unit word that ends the last word wins. Words are separated by spaces and tabs. Nothing when the
// line does not end with a unit word.
//   "2 3/4 yd" -> "2 3/4" yards,  "2.5m" -> "2.5" metres,  "5CM" -> "5" centimetres,
//   "yd" -> "" yards,  "2 ft" -> nothing,  "2" -> nothing
std::optional<UnitSplit> splitUnit(std::string_view line);

// Why `line` has no unit, for the message: the last word, or empty when the line has none.
std::string_view lastWord(std::string_view line);
