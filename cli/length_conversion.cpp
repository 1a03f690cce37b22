#include "length_conversion.h"

LengthConversion::LengthConversion(char decimalSeparator)
    : separator(decimalSeparator)
{
}

ConversionTexts LengthConversion::convert(Unit unit, std::string_view text) const
{
    // One setting of the arithmetic for the whole conversion instead of one for each step.
    const engine::Extended::Calculation calculation;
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
    ConversionTexts texts = engine::ResultTexts(yards, metres, separator, unit);
    // The window keeps the typed text; here the value read stands in for it.
    engine::writeExactText(value, separator, texts.entry(unit));
    return texts;
}
