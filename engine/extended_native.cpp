#include "extended.h"

#ifdef _WIN32
#include "integer_decimal.h"
#else
#include <cstdlib>
#include <locale.h>
#include <new>
#endif

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

#ifdef _WIN32

Extended Extended::nearestPlain(const char *plain, int base)
{
    // mingw-w64's strtold goes wrong beyond 20,000 digits and on some ties among the denormals,
    // and msvcrt reads its decimal point from the process's locale.
    return fromParts(nearestPlainByIntegers(plain, base));
}

#else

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

#endif

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
