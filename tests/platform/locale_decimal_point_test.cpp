// The decimal separator both programs take from the C library's locale, under locales the tests
// make with localedef (LOCPATH): the two programs were once found disagreeing in 52 locales.

#include <engine/decimal_separator.h>
#include <platform/locale_decimal_point.h>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

struct LocaleCase
{
    const char *name;
    const char *numeric; // LC_NUMERIC
    const char *ctype; // LC_CTYPE
    char32_t point;
    char separator;
};

// en_ZA and fr_CH give '.' here though Qt's tables say ','; es_PE gives ',' though Qt says '.'.
// ps_AF's point is two bytes in UTF-8; hy_AM is in an 8-bit encoding of its own.
constexpr LocaleCase localeCases[] = {
    { "C", "C", "C", U'.', '.' },
    { "German comma", "de_DE.UTF-8", "de_DE.UTF-8", U',', ',' },
    { "South African point", "en_ZA.UTF-8", "en_ZA.UTF-8", U'.', '.' },
    { "Swiss French point", "fr_CH.UTF-8", "fr_CH.UTF-8", U'.', '.' },
    { "Peruvian comma", "es_PE.UTF-8", "es_PE.UTF-8", U',', ',' },
    { "Turkish in ISO-8859-9", "tr_TR.ISO-8859-9", "tr_TR.ISO-8859-9", U',', ',' },
    { "Armenian in ARMSCII-8", "hy_AM.ARMSCII-8", "hy_AM.ARMSCII-8", U'.', '.' },
    { "Arabic decimal point outside the code page", "ps_AF.UTF-8", "ps_AF.UTF-8", U'\u066B', '.' },
    { "decoded in the numeric locale's own encoding", "ps_AF.UTF-8", "C", U'\u066B', '.' },
};

class LocaleRestorer
{
public:
    LocaleRestorer()
        : numeric(std::setlocale(LC_NUMERIC, nullptr))
        , ctype(std::setlocale(LC_CTYPE, nullptr))
    {
    }
    ~LocaleRestorer()
    {
        std::setlocale(LC_NUMERIC, numeric.c_str());
        std::setlocale(LC_CTYPE, ctype.c_str());
    }

private:
    std::string numeric;
    std::string ctype;
};

TEST(LocaleDecimalPoint, ReadsTheCLibrarysPointInEveryEncoding)
{
    const LocaleRestorer restorer;
    for (const LocaleCase &row : localeCases) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(std::setlocale(LC_NUMERIC, row.numeric), nullptr) << "no locale " << row.numeric;
        ASSERT_NE(std::setlocale(LC_CTYPE, row.ctype), nullptr) << "no locale " << row.ctype;
        EXPECT_EQ(localeDecimalPoint(), std::optional<char32_t>(row.point));
        EXPECT_EQ(engine::decimalSeparatorFor(localeDecimalPoint()), row.separator);
        // Reading leaves the thread's locale as it was.
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), row.ctype);
    }
}

TEST(DecimalSeparatorFor, TakesTheCodePagesByteOrAPoint)
{
    struct Row
    {
        const char *name;
        std::optional<char32_t> point;
        char separator;
    };
    constexpr Row rows[] = {
        { "point", U'.', '.' },
        { "comma", U',', ',' },
        { "Latin-1 middle dot", U'\u00B7', '\xB7' },
        { "Windows-1252 only: single low quotation mark", U'\u201A', '\x82' },
        { "Arabic decimal separator", U'\u066B', '.' },
        { "momayyez", U'\u066C', '.' },
        { "no point at all", std::nullopt, '.' },
        { "empty point", U'\0', '.' },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::decimalSeparatorFor(row.point), row.separator);
    }
}

} // namespace
