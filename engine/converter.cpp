#include "converter.h"

#include "conversion.h"
#include "length_reading.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

void Converter::ShowResults(Box *source)
{
    // Every text is made before any is written: a length the rounded-up boxes cannot show must
    // not leave the imperial boxes showing the previous length beside the new metric one.
    EachBox<ShortText> texts;
    writeResultTexts(FYards, FMetres, decimalSeparator, entryUnit(source), texts);
    for (const Unit unit : { Unit::Metres, Unit::Centimetres, Unit::Yards, Unit::Inches }) {
        if (source != &boxes.entry(unit))
            boxes.entry(unit).setText(texts.entry(unit));
        boxes.rounded(unit).setText(texts.rounded(unit));
    }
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
    // Unreadable: ReadMeasurement has labelled the error with the box's name and selected its
    // text, and nothing is stored.
    const double v = ReadMeasurement(*edit, decimalSeparator);
    // A length stored before its conversion or a text failed stays stored.
    StoreLength(*unit, v, FYards, FMetres);
    ShowResults(edit);
    edit->giveFocus();
    edit->placeCaret(FCaretPos);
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
