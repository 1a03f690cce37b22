#include "extended.h"

#include <cstdlib>
#include <locale.h>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    // The program runs under the user's locale (Qt sets it), whose decimal point may be ',';
    // texts here are in C syntax.
    locale_t cLocale()
    {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return locale;
    }

} // namespace

std::optional<Extended> Extended::nearest(const char *text)
{
    char *end = nullptr;
    // The C library rounds to the nearest long double for any number of digits.
    const long double value = strtold_l(text, &end, cLocale());
    if (end == text || *end != '\0')
        return std::nullopt;
    return fromLongDouble(value);
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
