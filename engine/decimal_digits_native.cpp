#include "decimal_digits.h"

#ifdef _WIN32
#include "integer_decimal.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

DecimalDigits roundTo18DigitsByLibrary(Extended magnitude)
{
    // msvcrt's printf knows no 80-bit type and mingw-w64's writes the decimal point of the
    // process's locale, which msvcrt cannot set per thread: the engine's own digits, in integers.
    const IntegerDigits d = eighteenDigitsByIntegers(magnitude.parts());
    return { d.digits, d.exponent };
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine

#else

#include <cstdio>
#include <locale.h>
#include <stdexcept>
#include <string>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    // The thread's locale set to C while the object lives: printf writes its decimal point and
    // digits the C locale's way, whatever locale the program runs under.
    class InCLocale
    {
    public:
        InCLocale()
            : previous(uselocale(Extended::cLocale()))
        {
        }
        ~InCLocale() { uselocale(previous); }
        InCLocale(const InCLocale &) = delete;
        InCLocale &operator=(const InCLocale &) = delete;

    private:
        locale_t previous;
    };

} // namespace

DecimalDigits roundTo18DigitsByLibrary(Extended magnitude)
{
    // "d.ddddddddddddddddde[+-]x": glibc rounds to nearest, ties to even, exactly, for any number
    // of digits.
    char text[48];
    int length = 0;
    {
        const InCLocale c;
        length = std::snprintf(text, sizeof text, "%.17Le", magnitude.longDouble());
    }
    if (length < 22 || length >= static_cast<int>(sizeof text) || text[1] != '.' || text[19] != 'e'
        || (text[20] != '+' && text[20] != '-'))
        throw std::logic_error("unexpected decimal digits: " + std::string(text));
    std::uint64_t digits = 0;
    for (int i = 0; i < 19; ++i) {
        if (i == 1)
            continue;
        if (text[i] < '0' || text[i] > '9')
            throw std::logic_error("unexpected decimal digits: " + std::string(text));
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    int exponent = 0;
    for (int i = 21; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            throw std::logic_error("unexpected decimal exponent: " + std::string(text));
        exponent = exponent * 10 + (text[i] - '0');
    }
    return { digits, (text[20] == '-' ? -exponent : exponent) + 1 };
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine

#endif
