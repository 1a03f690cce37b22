#include "length_conversion.h"

namespace {

constexpr std::size_t index(Unit unit) { return static_cast<std::size_t>(unit); }

} // namespace

LengthConversion::LengthConversion(char decimalSeparator)
    : separator(decimalSeparator)
{
}

const ConversionTexts &LengthConversion::convert(Unit unit, std::string_view text)
{
    double value = 0;
    try {
        value = engine::ReadLength(text, separator);
    } catch (engine::EConvertError &error) {
        error.relabel(engine::BoxNames.entry(unit));
        throw;
    }
    engine::Extended yards = 0;
    engine::Extended metres = 0;
    engine::StoreLength(unit, value, yards, metres);
    shown = engine::ResultTexts(yards, metres, separator, unit);
    // The window keeps the typed text; here the value read stands in for it.
    typedText = engine::ExactText(value, separator);
    for (const Unit each : allUnits) {
        texts.exact[index(each)] = each == unit ? typedText : shown.entry(each);
        texts.roundedUp[index(each)] = shown.rounded(each);
    }
    return texts;
}
