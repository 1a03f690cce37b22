#include "length_conversion.h"

namespace {

constexpr std::size_t index(Unit unit) { return static_cast<std::size_t>(unit); }

} // namespace

LengthConversion::LengthConversion(char decimalSeparator)
    : boxes { HeldBox("FromYards"), HeldBox("FromInches"), HeldBox("FromMetres"),
        HeldBox("FromCentimetres"), HeldBox("RoundedYards"), HeldBox("RoundedInches"),
        HeldBox("RoundedMetres"), HeldBox("Roundedcm") }
    , converter({ boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6], boxes[7] })
{
    converter.decimalSeparator = decimalSeparator;
}

HeldBox &LengthConversion::entryBox(Unit unit) { return boxes[index(unit)]; }

HeldBox &LengthConversion::roundedBox(Unit unit) { return boxes[4 + index(unit)]; }

const ConversionTexts &LengthConversion::convert(Unit unit, std::string_view text)
{
    HeldBox &typed = entryBox(unit);
    typed.setText(text);
    // The window keeps the typed text; here the value read stands in for it, read as Calculate
    // reads it (same errors, same messages) before Calculate reads it once more.
    const double value = engine::ReadMeasurement(text, typed, converter.decimalSeparator);
    converter.recordEntry(typed);
    converter.Calculate();
    for (const Unit each : allUnits) {
        texts.exact[index(each)] = each == unit
            ? engine::ExactText(value, converter.decimalSeparator)
            : entryBox(each).text();
        texts.roundedUp[index(each)] = roundedBox(each).text();
    }
    return texts;
}
