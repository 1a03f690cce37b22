#include "converter.h"

#include "checked_math.h"
#include "exact_text.h"
#include "length_reading.h"
#include "rounded_texts.h"
#include "unit_conversion.h"

#include <string>
#include <utility>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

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

EachBox<std::string> ResultTexts(Extended yards, Extended metres, char separator)
{
    const Extended::Calculation calculation;
    const Extended metresMagnitude = fabs(metres);
    const bool metresNegative = metres < 0;
    const Extended inches = yards * InchesPerYard;
    // Made metric first: of two lengths beyond the rounded-up range, the error of the metres is
    // the one raised.
    std::string metresText = ExactText(metres, separator);
    std::string roundedMetresText =
        SignedText(metresNegative, RoundUpTenths(metresMagnitude, separator));
    std::string centimetresText = ExactText(metres * CentimetresPerMetre, separator);
    // The tolerance is taken off the metres before scaling, so it counts 100 times over.
    std::string roundedCmText = SignedText(metresNegative,
        RoundUpTenths((metresMagnitude - Epsilon) * CentimetresPerMetre, separator));
    std::string yardsText = ExactText(yards, separator);
    std::string roundedYardsText = SignedText(yards < 0, QuartersText(fabs(yards)));
    std::string inchesText = ExactText(inches, separator);
    std::string roundedInchesText = SignedText(inches < 0, EighthsText(fabs(inches)));
    return {
        .FromYards = std::move(yardsText),
        .FromInches = std::move(inchesText),
        .FromMetres = std::move(metresText),
        .FromCentimetres = std::move(centimetresText),
        .RoundedYards = std::move(roundedYardsText),
        .RoundedInches = std::move(roundedInchesText),
        .RoundedMetres = std::move(roundedMetresText),
        .Roundedcm = std::move(roundedCmText),
    };
}

void Converter::Calculate()
{
    Box *const edit = FLastEdit;
    const std::optional<Unit> unit = entryUnit(edit);
    if (!unit)
        return;
    // An unreadable text fails here, already labelled "Error in <name> box" with this box's name,
    // before any field changes.
    const double v = ReadMeasurement(*edit, decimalSeparator);
    StoreLength(*unit, v, FYards, FMetres);
    ShowResults(edit);
    edit->giveFocus();
    edit->placeCaret(FCaretPos);
}

void Converter::ShowResults(Box *source)
{
    // Every text is made before any is written: a length the rounded-up boxes cannot show must
    // not leave the imperial boxes showing the previous length beside the new metric one.
    const EachBox<std::string> texts = ResultTexts(FYards, FMetres, decimalSeparator);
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
