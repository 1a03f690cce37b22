#include "conversion.h"

#include "checked_math.h"
#include "errors.h"
#include "exact_text.h"
#include "length_reading.h"
#include "rounded_texts.h"
#include "unit_conversion.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

Conversion ConvertLength(Unit unit, std::string_view typed, char separator)
{
    // One setting of the arithmetic for the whole conversion instead of one for each step.
    const Extended::Calculation calculation;
    Conversion conversion;
    double read;
    try {
        read = ReadLength(typed, separator);
    } catch (EConvertError &error) {
        error.relabel(BoxNames.entry(unit));
        throw;
    }
    StoreLength(unit, read, conversion.yards, conversion.metres);
    writeResultTexts(conversion.yards, conversion.metres, separator, unit, conversion.texts);
    conversion.read = read;
    return conversion;
}

void StoreLength(Unit unit, double v, Extended &yards, Extended &metres)
{
    const Extended::Calculation calculation;
    if (unit == Unit::Yards || unit == Unit::Inches) {
        // Multiply by the constant nearest 1/36: dividing by 36 rounds differently.
        yards = unit == Unit::Inches ? v * YardsPerInch : Extended(v);
        metres = YardsToMetres(toDouble(yards));
    } else {
        metres = unit == Unit::Centimetres ? v * MetresPerCentimetre : Extended(v);
        yards = MetresToYards(toDouble(metres));
    }
}

void writeResultTexts(Extended yards, Extended metres, char separator, std::optional<Unit> typed,
    EachBox<ShortText> &texts)
{
    const Extended::Calculation calculation;
    const Extended metresMagnitude = fabs(metres);
    const bool metresNegative = metres < 0;
    const Extended inches = yards * InchesPerYard;
    // Made metric first: of two lengths beyond the rounded-up range, the error of the metres is
    // the one raised.
    // Each text is written where it is kept.
    // The typed box keeps what was typed: its exact text would be made only to be dropped.
    const auto writeExact = [&](Unit unit, Extended x) {
        if (unit != typed)
            writeExactText(x, separator, texts.entry(unit));
    };
    writeExact(Unit::Metres, metres);
    RoundUpTenths(metresMagnitude, separator, texts.RoundedMetres);
    makeSigned(metresNegative, texts.RoundedMetres);
    writeExact(Unit::Centimetres, metres * CentimetresPerMetre);
    // The tolerance is taken off the metres before scaling, so it counts 100 times over.
    RoundUpTenths((metresMagnitude - Epsilon) * CentimetresPerMetre, separator, texts.Roundedcm);
    makeSigned(metresNegative, texts.Roundedcm);
    writeExact(Unit::Yards, yards);
    writeQuarters(fabs(yards), texts.RoundedYards);
    makeSigned(yards < 0, texts.RoundedYards);
    writeExact(Unit::Inches, inches);
    writeEighths(fabs(inches), texts.RoundedInches);
    makeSigned(inches < 0, texts.RoundedInches);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
