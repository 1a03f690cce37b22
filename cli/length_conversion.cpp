#include "length_conversion.h"

LengthConversion::LengthConversion(char decimalSeparator)
    : separator(decimalSeparator)
{
}

ConversionTexts LengthConversion::convert(Unit unit, std::string_view text) const
{
    // One setting of the arithmetic for the conversion and the text of the value read.
    const engine::Extended::Calculation calculation;
    engine::Conversion conversion = engine::ConvertLength(unit, text, separator);
    // The window keeps the typed text; here the value read stands in for it.
    engine::writeExactText(conversion.read, separator, conversion.texts.entry(unit));
    return conversion.texts;
}
