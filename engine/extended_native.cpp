#include "extended.h"

#include <cstdlib>
#include <locale.h>
#include <new>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

locale_t Extended::cLocale()
{
    // The program runs under the user's locale (Qt sets it), whose decimal point may be ','.
    static const locale_t locale = [] {
        const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        if (c == locale_t(nullptr))
            throw std::bad_alloc();
        return c;
    }();
    return locale;
}

Extended Extended::nearestPlain(const char *plain, int /*base: strtold reads "0x" itself*/)
{
    // The C library rounds to the nearest long double for any number of digits. The text has been
    // checked: all of it is the number.
    return fromLongDouble(strtold_l(plain, nullptr, cLocale()));
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
