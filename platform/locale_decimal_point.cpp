#include "locale_decimal_point.h"

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>

std::optional<char32_t> localeDecimalPoint()
{
    // The decimal point is written in LC_NUMERIC's encoding, which LC_CTYPE need not share: decode
    // it under a locale that takes both from LC_NUMERIC.
    const char *numericName = std::setlocale(LC_NUMERIC, nullptr);
    const locale_t numeric =
        newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK, numericName ? numericName : "C", locale_t {});
    if (numeric == locale_t {})
        return std::nullopt;
    const locale_t previous = uselocale(numeric);
    const char *point = nl_langinfo(RADIXCHAR);
    std::mbstate_t state {};
    wchar_t first = 0;
    const std::size_t length = std::mbrtowc(&first, point, std::strlen(point), &state);
    uselocale(previous);
    freelocale(numeric);
    // 0 is an empty point; (size_t)-1 and -2 are bytes that are no character.
    if (length == 0 || length > MB_LEN_MAX)
        return std::nullopt;
    return static_cast<char32_t>(first);
}
