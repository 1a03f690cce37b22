#pragma once

#include "unit_words.h"

#include <engine/engine.h>

#include <array>
#include <string>
#include <string_view>

// The texts of one conversion, Windows-1252 bytes, indexed by Unit.
struct ConversionTexts
{
    std::array<std::string, 4> exact;
    std::array<std::string, 4> roundedUp;
};

// A box with nobody looking: it holds a text and a name, and keeps no focus or caret.
class HeldBox : public engine::Box
{
public:
    explicit HeldBox(const char *name)
        : boxName(name)
    {
    }

    std::string text() const override { return content; }
    void setText(std::string_view text) override { content = text; }
    int selectionStart() const override { return 0; }
    void placeCaret(int) override { }
    void selectAll() override { }
    void giveFocus() override { }
    std::string name() const override { return boxName; }

private:
    const char *boxName;
    std::string content;
};

// Converts lengths exactly as the window's Calculate does, through the same engine on boxes of its
// own. One object serves any number of conversions; each starts afresh from its own entry box.
class LengthConversion
{
public:
    explicit LengthConversion(char decimalSeparator);

    // The eight texts for `text` (Windows-1252) typed into the entry box of `unit`. The typed
    // unit's exact text is that of the value read, as there is no box to keep what was typed.
    // Raises the engine's errors with the window's messages ("Error in FromYards box").
    //   "2 3/4" yards -> exact "2.75", "99", "2.5146099", "251.46099";
    //                    rounded up "2 3/4", "99 ", "2.6", "251.5"
    const ConversionTexts &convert(Unit unit, std::string_view text);

private:
    HeldBox &entryBox(Unit unit);
    HeldBox &roundedBox(Unit unit);

    std::array<HeldBox, 8> boxes;
    engine::Converter converter;
    ConversionTexts texts;
};
