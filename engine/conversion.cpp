#include "conversion.h"

#include "converter.h"
#include "errors.h"
#include "length_reading.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

Conversion ConvertLength(Unit unit, std::string_view typed, char separator)
{
    Conversion conversion;
    ConvertLength(unit, typed, separator, conversion);
    return conversion;
}

void ConvertLength(Unit unit, std::string_view typed, char separator, Conversion &conversion)
{
    // One setting of the arithmetic for the whole conversion instead of one for each step.
    const Extended::Calculation calculation;
    try {
        conversion.read = ReadLength(typed, separator);
    } catch (EConvertError &error) {
        error.relabel(BoxNames.entry(unit));
        throw;
    }
    StoreLength(unit, conversion.read, conversion.yards, conversion.metres);
    writeResultTexts(conversion.yards, conversion.metres, separator, unit, conversion.texts);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
