#include "converter.h"

#include "checked_math.h"
#include "conversion.h"
#include "exact_text.h"
#include "length_reading.h"
#include "rounded_texts.h"
#include "unit_conversion.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

PELLOWIND_OUT_OF_LINE_ON_MPFR void StoreLength(
    Unit unit, double v, Extended &yards, Extended &metres)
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

EachBox<ShortText> ResultTexts(
    Extended yards, Extended metres, char separator, std::optional<Unit> typed)
{
    EachBox<ShortText> texts;
    writeResultTexts(yards, metres, separator, typed, texts);
    return texts;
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
    writeTenths(metresMagnitude, separator, texts.RoundedMetres);
    makeSigned(metresNegative, texts.RoundedMetres);
    writeExact(Unit::Centimetres, metres * CentimetresPerMetre);
    // The tolerance is taken off the metres before scaling, so it counts 100 times over.
    writeTenths((metresMagnitude - Epsilon) * CentimetresPerMetre, separator, texts.Roundedcm);
    makeSigned(metresNegative, texts.Roundedcm);
    writeExact(Unit::Yards, yards);
    writeQuarters(fabs(yards), texts.RoundedYards);
    makeSigned(yards < 0, texts.RoundedYards);
    writeExact(Unit::Inches, inches);
    writeEighths(fabs(inches), texts.RoundedInches);
    makeSigned(inches < 0, texts.RoundedInches);
}

void Converter::Calculate()
{
    Box *const edit = FLastEdit;
    const std::optional<Unit> unit = entryUnit(edit);
    if (!unit)
        return;
    // One setting of the arithmetic for the whole calculation instead of one for each step: the
    // code it calls out to is the boxes', which does no arithmetic of its own.
    const Extended::Calculation calculation;
    // Stores into the current length: a length read and stored before the conversion or a text
    // failed stays stored.
    EachBox<ShortText> texts;
    try {
        ConvertLength(*unit, edit->text(), decimalSeparator, FYards, FMetres, texts);
    } catch (EConvertError &error) {
        // Unreadable: nothing was stored.
        ShowUnreadable(*edit, error);
        throw;
    }
    ShowResults(edit, texts);
    edit->giveFocus();
    edit->placeCaret(FCaretPos);
}

void Converter::ShowResults(Box *source)
{
    // Every text is made before any is written: a length the rounded-up boxes cannot show must
    // not leave the imperial boxes showing the previous length beside the new metric one.
    ShowResults(source, ResultTexts(FYards, FMetres, decimalSeparator, entryUnit(source)));
}

void Converter::ShowResults(Box *source, const EachBox<ShortText> &texts)
{
    for (const Unit unit : { Unit::Metres, Unit::Centimetres, Unit::Yards, Unit::Inches }) {
        if (source != &boxes.entry(unit))
            boxes.entry(unit).setText(texts.entry(unit));
        boxes.rounded(unit).setText(texts.rounded(unit));
    }
}

std::optional<Unit> Converter::entryUnit(const Box *box) const
{
    for (const Unit unit : { Unit::Yards, Unit::Inches, Unit::Metres, Unit::Centimetres }) {
        if (box == &boxes.entry(unit))
            return unit;
    }
    return std::nullopt;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
