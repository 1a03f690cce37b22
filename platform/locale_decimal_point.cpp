#include "locale_decimal_point.h"

#ifdef _WIN32

#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

// The first character of `locale`'s decimal separator, or nothing when Windows has no such
// locale; `flags` adds LOCALE_NOUSEROVERRIDE for the locale's own, without the user's changes.
std::optional<char32_t> decimalOf(const wchar_t *locale, LCTYPE flags)
{
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(locale, LOCALE_SDECIMAL | flags, separator, 8) == 0)
        return std::nullopt;
    char32_t first = separator[0];
    if (first >= 0xD800 && first < 0xDC00 && separator[1] >= 0xDC00 && separator[1] < 0xE000)
        first = 0x10000 + ((first - 0xD800) << 10) + (separator[1] - 0xDC00);
    return first;
}

} // namespace

std::optional<char32_t> localeDecimalPoint()
{
    // A locale named as on POSIX systems (LC_ALL, else LC_NUMERIC, else LANG) is taken as the
    // Windows locale of its language and country: de_DE.UTF-8 as de-DE, in its own format (the
    // user's changes to it are the user's number format, which comes only without a name). C,
    // POSIX and a name Windows does not know give '.', as the C locale does where a name is
    // unknown.
    for (const char *variable : { "LC_ALL", "LC_NUMERIC", "LANG" }) {
        const char *value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        std::string name(value);
        name = name.substr(0, name.find_first_of(".@"));
        if (name == "C" || name == "POSIX")
            return U'.';
        std::wstring windowsName;
        for (const char c : name)
            windowsName += c == '_' ? L'-' : static_cast<wchar_t>(static_cast<unsigned char>(c));
        return decimalOf(windowsName.c_str(), LOCALE_NOUSEROVERRIDE).value_or(U'.');
    }
    // Otherwise the user's own number format, as the regional settings give it.
    return decimalOf(LOCALE_NAME_USER_DEFAULT, 0);
}

#else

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

#endif
