#include "conversion.h"

#include "converter.h"
#include "errors.h"
#include "length_reading.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

Conversion ConvertLength(Unit unit, std::string_view typed, char separator)
{
    Conversion conversion;
    conversion.read = ConvertLength(
        unit, typed, separator, conversion.yards, conversion.metres, conversion.texts);
    return conversion;
}

PELLOWIND_OUT_OF_LINE_ON_MPFR double ConvertLength(Unit unit, std::string_view typed,
    char separator, Extended &yards, Extended &metres, EachBox<ShortText> &texts)
{
    // One setting of the arithmetic for the whole conversion instead of one for each step.
    const Extended::Calculation calculation;
    double read;
    try {
        read = ReadLength(typed, separator);
    } catch (EConvertError &error) {
        error.relabel(BoxNames.entry(unit));
        throw;
    }
    StoreLength(unit, read, yards, metres);
    writeResultTexts(yards, metres, separator, unit, texts);
    return read;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
