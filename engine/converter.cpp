#include "converter.h"

#include "checked_math.h"
#include "exact_text.h"
#include "length_reading.h"
#include "rounded_texts.h"
#include "unit_conversion.h"

#include <string>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

void Converter::Calculate()
{
    Box *const edit = FLastEdit;
    if (edit == nullptr)
        return;
    const bool imperial = edit == &boxes.FromYards || edit == &boxes.FromInches;
    const bool metric = edit == &boxes.FromMetres || edit == &boxes.FromCentimetres;
    if (!imperial && !metric)
        return;
    // An unreadable text fails here, already labelled "Error in <name> box" with this box's name:
    // ReadMeasurement is handed the box it reads.
    const double v = ReadMeasurement(edit->text(), *edit, decimalSeparator);
    if (edit == &boxes.FromYards)
        FYards = v;
    else if (edit == &boxes.FromInches)
        // Multiply by the constant nearest 1/36: dividing by 36 rounds differently.
        FYards = v * YardsPerInch;
    else if (edit == &boxes.FromMetres)
        FMetres = v;
    else
        FMetres = v * MetresPerCentimetre;
    // The typed unit's field is stored before the conversion, which may still overflow.
    if (imperial)
        FMetres = YardsToMetres(toDouble(FYards));
    else
        FYards = MetresToYards(toDouble(FMetres));
    ShowResults(edit);
    edit->giveFocus();
    edit->placeCaret(FCaretPos);
}

void Converter::ShowResults(Box *source)
{
    const char separator = decimalSeparator;
    const Extended metres = fabs(FMetres);
    const bool metresNegative = FMetres < 0;
    const Extended centimetres = FMetres * CentimetresPerMetre;
    const Extended inches = FYards * InchesPerYard;

    // Every text is made before any is written: a length the rounded-up boxes cannot show must
    // not leave the imperial boxes showing the previous length beside the new metric one.
    const std::string metresText = ExactText(FMetres, separator);
    const std::string roundedMetresText =
        SignedText(metresNegative, RoundUpTenths(metres, separator));
    const std::string centimetresText = ExactText(centimetres, separator);
    // The tolerance is taken off the metres before scaling, so it counts 100 times over.
    const std::string roundedCmText = SignedText(
        metresNegative, RoundUpTenths((metres - Epsilon) * CentimetresPerMetre, separator));
    const std::string yardsText = ExactText(FYards, separator);
    const std::string roundedYardsText = SignedText(FYards < 0, QuartersText(fabs(FYards)));
    const std::string inchesText = ExactText(inches, separator);
    const std::string roundedInchesText = SignedText(inches < 0, EighthsText(fabs(inches)));

    if (source != &boxes.FromMetres)
        boxes.FromMetres.setText(metresText);
    boxes.RoundedMetres.setText(roundedMetresText);
    if (source != &boxes.FromCentimetres)
        boxes.FromCentimetres.setText(centimetresText);
    boxes.Roundedcm.setText(roundedCmText);
    if (source != &boxes.FromYards)
        boxes.FromYards.setText(yardsText);
    boxes.RoundedYards.setText(roundedYardsText);
    if (source != &boxes.FromInches)
        boxes.FromInches.setText(inchesText);
    boxes.RoundedInches.setText(roundedInchesText);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
