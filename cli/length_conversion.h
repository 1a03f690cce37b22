#pragma once

#include "unit_words.h"

#include <engine/engine.h>

#include <string_view>

// The eight texts of one conversion, Windows-1252 bytes, each under its box's name.
using ConversionTexts = engine::EachBox<engine::ShortText>;

// Converts lengths exactly as the window's Calculate does, through the same call
// (engine::ConvertLength). Each conversion starts afresh.
class LengthConversion
{
public:
    explicit LengthConversion(char decimalSeparator);

    // The eight texts for `text` (Windows-1252) typed into the entry box of `unit`. The typed
    // unit's exact text is that of the value read, as there is no box to keep what was typed.
    // Raises the engine's errors with the window's messages ("Error in FromYards box").
    //   "2 3/4" yards -> exact "2.75", "99", "2.5146099", "251.46099";
    //                    rounded up "2 3/4", "99 ", "2.6", "251.5"
    ConversionTexts convert(Unit unit, std::string_view text) const;

private:
    char separator;
};
