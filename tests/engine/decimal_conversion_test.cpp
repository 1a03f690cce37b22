// Each backend's decimal conversions beyond the fast paths, both ways (Extended::nearest and
// roundTo18DigitsByLibrary), and the engine's own in integers (integer_decimal.h), against
// references that share no code with them: exact integer arithmetic (support/exact_decimal.h) on
// either backend, on the native backend MPFR's own conversions, called here directly, over many
// more values and under a locale whose decimal point is not '.', and the C library's.

#include <engine/c_number.h>
#include <engine/decimal_digits.h>
#include <engine/integer_decimal.h>
#include <engine/length_reading.h>
#include <support/exact_decimal.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

#if defined(PELLOWIND_EXTENDED_NATIVE) && defined(PELLOWIND_TEST_WITH_MPFR)
#include <mpfr.h>
#endif

namespace {

using engine::Extended;
using engine::ExtendedParts;
using testing_support::BigInteger;
using testing_support::ExactDecimal;

#ifdef PELLOWIND_LONG_SWEEPS
constexpr int sweepSize = 2000000;
#else
constexpr int sweepSize = 100000;
#endif

constexpr std::uint64_t TopBit = std::uint64_t { 1 } << 63;

// The process under a locale whose decimal point is ',' while the object lives, where the
// machine has one: the thread's locale where the C library has them, else the whole process's.
class GermanLocale
{
public:
#ifdef _WIN32
    GermanLocale()
    {
        const char *current = std::setlocale(LC_ALL, nullptr);
        previous = current ? current : "C";
        std::setlocale(LC_ALL, "German");
    }
    ~GermanLocale() { std::setlocale(LC_ALL, previous.c_str()); }
#else
    GermanLocale()
        : german(newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t {}))
        , previous(german != locale_t {} ? uselocale(german) : locale_t {})
    {
    }
    ~GermanLocale()
    {
        if (german != locale_t {}) {
            uselocale(previous);
            freelocale(german);
        }
    }
#endif
    GermanLocale(const GermanLocale &) = delete;
    GermanLocale &operator=(const GermanLocale &) = delete;

private:
#ifdef _WIN32
    std::string previous;
#else
    locale_t german;
    locale_t previous;
#endif
};

std::string partsText(const ExtendedParts &p)
{
    return std::to_string(static_cast<int>(p.kind)) + (p.negative ? " -" : " +")
        + std::to_string(p.significand) + "p" + std::to_string(p.exponent);
}

// A finite positive value of the format: significand x 2^(exponent - 63), with the bits a
// denormal has not cleared.
ExtendedParts finite(std::uint64_t significand, std::int64_t exponent)
{
    significand |= TopBit;
    if (exponent < engine::MinNormalExtendedExponent) {
        const std::int64_t lost = engine::MinNormalExtendedExponent - exponent;
        significand &= ~((std::uint64_t { 1 } << lost) - 1);
    }
    return { ExtendedParts::Kind::Finite, false, significand, exponent };
}

// Values from the smallest denormal to the largest finite value: the ends of the range, the ends
// of the denormals, and random significands at random exponents.
std::vector<ExtendedParts> valuesOverTheRange(int count, std::uint64_t seed)
{
    std::vector<ExtendedParts> values {
        finite(0, engine::MinExtendedExponent),
        finite(~std::uint64_t { 0 }, engine::MinNormalExtendedExponent - 1),
        finite(0, engine::MinNormalExtendedExponent),
        finite(~std::uint64_t { 0 }, engine::MaxExtendedExponent),
    };
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int64_t> exponents(
        engine::MinExtendedExponent, engine::MaxExtendedExponent);
    for (int i = 0; i < count; ++i)
        values.push_back(finite(random(), exponents(random)));
    return values;
}

// The exact text rounds to 18 digits: integers of 19 digits ending in 5, beyond the fast path's
// range (2^59), are ties there.
std::vector<ExtendedParts> tiesAtTheEighteenthDigit(int count, std::uint64_t seed)
{
    std::vector<ExtendedParts> values;
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::uint64_t> eighteenDigits(
        100000000000000000ULL, 999999999999999999ULL);
    while (static_cast<int>(values.size()) < count) {
        const std::uint64_t n = eighteenDigits(random) * 10 + 5;
        if (n < (std::uint64_t { 1 } << 59))
            continue;
        const int shift = __builtin_clzll(n);
        values.push_back(finite(n << shift, 63 - shift));
    }
    return values;
}

// Under a locale whose decimal point is ',' (the whole process's where the C runtime has no locale
// of a thread's own), which no digit may depend on.
TEST(DecimalDigitsByLibrary, AreTheExactDigitsRoundedToEighteen)
{
    const GermanLocale german;
    std::vector<ExtendedParts> values = valuesOverTheRange(300, 20261215);
    const std::vector<ExtendedParts> ties = tiesAtTheEighteenthDigit(100, 1812);
    values.insert(values.end(), ties.begin(), ties.end());
    int failures = 0;
    for (const ExtendedParts &parts : values) {
        const auto [digits, exponent] =
            testing_support::exact18Digits(parts.significand, parts.exponent - 63);
        const engine::DecimalDigits actual =
            engine::roundTo18DigitsByLibrary(Extended::fromParts(parts));
        const engine::IntegerDigits own = engine::eighteenDigitsByIntegers(parts);
        if (actual.digits != digits || actual.exponent != exponent || own.digits != digits
            || own.exponent != exponent) {
            ADD_FAILURE() << partsText(parts) << ": " << actual.digits << "e" << actual.exponent
                          << " (in integers " << own.digits << "e" << own.exponent
                          << ") instead of " << digits << "e" << exponent;
            if (++failures == 10)
                break;
        }
    }
}

// (m << shift) + added, exactly.
BigInteger shiftedPlus(std::uint64_t m, int shift, std::uint64_t added)
{
    BigInteger n(m);
    n.shiftLeft(shift);
    n.add(added);
    return n;
}

// Whether x is the value of the format nearest digits x 10^exponent > 0, ties to even: it lies
// within half a unit in the last place either side (a quarter below a power of two, where the
// units halve), and the largest finite value is not given for the tie above it.
bool isNearest(const ExactDecimal &decimal, const ExtendedParts &x)
{
    const auto compareWith = [&](const BigInteger &binary, std::int64_t binaryExponent) {
        return testing_support::compareDecimalWithBinary(
            decimal.digits, decimal.exponent, binary, binaryExponent);
    };
    switch (x.kind) {
    case ExtendedParts::Kind::Zero:
        // At most half the smallest denormal, whose tie rounds to the even zero.
        return compareWith(BigInteger(1), engine::MinExtendedExponent - 1) <= 0;
    case ExtendedParts::Kind::Infinity:
        // At least half a unit above the largest finite value: (2^65 - 1) x 2^(16383 - 64).
        return compareWith(
                   shiftedPlus(~std::uint64_t { 0 }, 1, 1), engine::MaxExtendedExponent - 64)
            >= 0;
    case ExtendedParts::Kind::NaN:
        return false;
    case ExtendedParts::Kind::Finite:
        break;
    }
    // x = m x 2^unit, m whole, with the unit of the last place (fixed among the denormals).
    const std::int64_t unit = std::max(x.exponent - 63, engine::MinExtendedExponent);
    const std::uint64_t m = x.significand >> (unit - (x.exponent - 63));
    const bool even = m % 2 == 0;
    const int above = compareWith(shiftedPlus(m, 1, 1), unit - 1);
    if (above > 0 || (above == 0 && !even))
        return false;
    const bool unitsHalveBelow = m == TopBit && x.exponent > engine::MinNormalExtendedExponent;
    const int below = unitsHalveBelow ? compareWith(shiftedPlus(m - 1, 2, 3), unit - 2)
                                      : compareWith(shiftedPlus(m - 1, 1, 1), unit - 1);
    return below > 0 || (below == 0 && even);
}

ExtendedParts nearestParts(const ExactDecimal &decimal)
{
    const std::string text = decimal.digits + "e" + std::to_string(decimal.exponent);
    return testing_support::ext(text.c_str()).parts();
}

// The digits one unit in their last place away: "1000" -> "0999" below, "1001" above.
ExactDecimal nextDecimal(ExactDecimal decimal, bool above)
{
    std::string &d = decimal.digits;
    std::size_t i = d.size();
    if (above) {
        while (i-- > 0 && d[i] == '9')
            d[i] = '0';
        if (i == std::string::npos)
            d.insert(d.begin(), '1');
        else
            ++d[i];
    } else {
        while (i-- > 0 && d[i] == '0')
            d[i] = '9';
        --d[i];
    }
    return decimal;
}

// Decimal texts of up to 30 random digits across the range and a little beyond it, and the
// exact decimal midpoints between neighbouring values, at each of which the nearest value changes
// (one unit in the last digit either side, and the tie itself, which goes to the even one).
TEST(NearestByLibrary, IsTheExactNearestValue)
{
    std::vector<ExactDecimal> decimals;
    std::mt19937_64 random(4951);
    std::uniform_int_distribution<int> lengths(1, 30);
    std::uniform_int_distribution<int> digits(0, 9);
    std::uniform_int_distribution<std::int64_t> exponents(-4990, 4950);
    for (int i = 0; i < 300; ++i) {
        std::string text(1, static_cast<char>('1' + digits(random) % 9));
        for (int n = lengths(random); n > 1; --n)
            text += static_cast<char>('0' + digits(random));
        decimals.push_back({ text, exponents(random) });
    }
    for (const ExtendedParts &parts : valuesOverTheRange(60, 16445)) {
        const std::int64_t unit = std::max(parts.exponent - 63, engine::MinExtendedExponent);
        const std::uint64_t m = parts.significand >> (unit - (parts.exponent - 63));
        const ExactDecimal tie = testing_support::exactDecimal(shiftedPlus(m, 1, 1), unit - 1);
        decimals.push_back(tie);
        decimals.push_back(nextDecimal(tie, true));
        decimals.push_back(nextDecimal(tie, false));
    }
    int failures = 0;
    for (const ExactDecimal &decimal : decimals) {
        const ExtendedParts nearest = nearestParts(decimal);
        const ExtendedParts own = engine::nearestPlainByIntegers(
            decimal.digits + "e" + std::to_string(decimal.exponent), 10);
        if (!isNearest(decimal, nearest) || own != nearest) {
            ADD_FAILURE() << decimal.digits << "e" << decimal.exponent << ": " << partsText(nearest)
                          << " (in integers " << partsText(own) << ")";
            if (++failures == 10)
                break;
        }
    }
}

// The ties among the denormals whose even neighbour is a power of two, each side of it (below it
// the unit is the same as above: the denormals' units do not halve), and one unit in the last
// digit either side of each tie: every one as the engine reads a decimal, in extended precision,
// before any rounding to double. A reader that rounds these ties by a power of two's wider unit
// above gives the power of two's neighbour, or the smallest normal value.
TEST(DecimalReading, RoundsTheDenormalTiesBesideAPowerOfTwoToIt)
{
    int failures = 0;
    for (std::int64_t power = engine::MinExtendedExponent + 1;
         power < engine::MinNormalExtendedExponent && failures < 10; ++power) {
        const ExtendedParts two = finite(0, power);
        // 2^power = m x 2^unit in the denormals' unit; the ties m +- 1/2.
        const std::uint64_t m = std::uint64_t { 1 } << (power - engine::MinExtendedExponent);
        for (const std::uint64_t twiceTie : { 2 * m + 1, 2 * m - 1 }) {
            const ExactDecimal tie = testing_support::exactDecimal(
                BigInteger(twiceTie), engine::MinExtendedExponent - 1);
            const ExtendedParts neighbour =
                finite(twiceTie > 2 * m ? (m + 1) << (63 - (power - engine::MinExtendedExponent))
                                        : (m - 1) << (64 - (power - engine::MinExtendedExponent)),
                    twiceTie > 2 * m ? power : power - 1);
            const struct
            {
                ExactDecimal text;
                ExtendedParts expected;
            } rows[] = {
                { tie, two },
                { nextDecimal(tie, twiceTie < 2 * m), two },
                { nextDecimal(tie, twiceTie > 2 * m), neighbour },
            };
            for (const auto &row : rows) {
                const std::string text = "0." + row.text.digits + "e"
                    + std::to_string(
                        row.text.exponent + static_cast<std::int64_t>(row.text.digits.size()));
                const std::optional<Extended> read = engine::ReadDecimal(text, '.');
                const ExtendedParts actual = read ? read->parts() : ExtendedParts {};
                if (!read || actual != row.expected) {
                    ADD_FAILURE() << "2^" << power << (twiceTie > 2 * m ? " + " : " - ")
                                  << "half a unit"
                                  << (row.text.digits == tie.digits ? "" : " nudged") << ": "
                                  << (read ? partsText(actual) : "nothing") << " instead of "
                                  << partsText(row.expected);
                    ++failures;
                }
            }
        }
    }
}

// Texts longer than any reader's buffer of digits, beyond every midpoint's length: each digit
// still counts, and zeros after the last that is not are only zeros.
TEST(DecimalReading, ReadsEveryDigitOfALongText)
{
    const std::string zeros(20000, '0');
    // 1 + 2^-64 is the midpoint above 1.
    const std::string tie = "1.0000000000000000000542101086242752217003726400434970855712890625";
    const Extended one = 1;
    const Extended aboveOne = testing_support::ext("0x1.0000000000000002p0");
    const struct
    {
        std::string text;
        Extended expected;
    } rows[] = {
        { "1" + zeros + "e-20000", one },
        { "0." + zeros + "1e20001", one },
        { "1" + zeros.substr(1) + "1e-20000", one },
        { tie + zeros, one },
        { tie + zeros + "1", aboveOne },
        // Either side of half the smallest denormal, 1.822599765941237301264...e-4951.
        { "0." + std::string(4950, '0') + "18225997659412373012", Extended(0) },
        { "0." + std::string(4950, '0') + "18225997659412373013",
            Extended::fromParts(finite(0, engine::MinExtendedExponent)) },
        { std::string(4933, '9'), Extended(std::numeric_limits<double>::infinity()) },
    };
    for (const auto &row : rows) {
        const std::optional<Extended> value = Extended::nearest(row.text.c_str());
        ASSERT_TRUE(value.has_value()) << row.text.substr(0, 40);
        EXPECT_EQ(partsText(value->parts()), partsText(row.expected.parts()))
            << row.text.substr(0, 40) << "... (" << row.text.size() << " bytes)";
    }
    EXPECT_EQ(engine::ReadDecimal("1" + zeros + "e-20000", '.'), one);
}

// Hexadecimal texts, which the tests write their values in: exact up to 64 bits, rounded by the
// bits beyond, ties to even.
TEST(IntegerReading, RoundsHexadecimalTextsToNearest)
{
    const struct
    {
        const char *text;
        ExtendedParts expected;
    } rows[] = {
        { "0x18p-1", finite(std::uint64_t { 1 } << 62, 3) },
        { "-0x1p-16445",
            { ExtendedParts::Kind::Finite, true, TopBit, engine::MinExtendedExponent } },
        { "0x1p-16446", { ExtendedParts::Kind::Zero, false, 0, 0 } },
        { "0x3p-16447", finite(0, engine::MinExtendedExponent) },
        { "0x10000000000000001p-64", finite(0, 0) },
        { "0x10000000000000003p-64", finite(2, 0) },
        { "0x1000000000000000100000000000001p-120", finite(1, 0) },
        { "0xffffffffffffffff8p16316", { ExtendedParts::Kind::Infinity, false, 0, 0 } },
    };
    for (const auto &row : rows) {
        const std::optional<engine::CNumber> number = engine::readCNumber(row.text);
        ASSERT_TRUE(number.has_value()) << row.text;
        EXPECT_EQ(
            partsText(engine::nearestPlainByIntegers(number->plain, 16)), partsText(row.expected))
            << row.text;
    }
}

#ifndef _WIN32
// The engine's conversions in integers against the backend's library (glibc or MPFR, both exact),
// over random values and random texts of up to 40 digits across the range and a little beyond:
// where the library is trusted, the integers must agree with it everywhere.
TEST(IntegerDecimal, AgreesWithTheBackendsLibrary)
{
    std::mt19937_64 random(11600);
    std::uniform_int_distribution<std::int64_t> exponents(
        engine::MinExtendedExponent, engine::MaxExtendedExponent);
    int failures = 0;
    for (int i = 0; i < sweepSize / 5 && failures < 10; ++i) {
        const ExtendedParts parts = finite(random(), exponents(random));
        const engine::DecimalDigits library =
            engine::roundTo18DigitsByLibrary(Extended::fromParts(parts));
        const engine::IntegerDigits own = engine::eighteenDigitsByIntegers(parts);
        if (own.digits != library.digits || own.exponent != library.exponent) {
            ADD_FAILURE() << partsText(parts) << ": " << own.digits << "e" << own.exponent
                          << " instead of " << library.digits << "e" << library.exponent;
            ++failures;
        }
    }
    std::uniform_int_distribution<int> lengths(1, 40);
    std::uniform_int_distribution<int> digits(0, 15);
    std::uniform_int_distribution<int> decimalExponents(-4990, 4960);
    std::uniform_int_distribution<int> binaryExponents(-16600, 16450);
    for (int i = 0; i < sweepSize / 5 && failures < 10; ++i) {
        const int base = i % 4 == 0 ? 16 : 10;
        std::string text = base == 16 ? "0x" : "";
        for (int n = lengths(random); n > 0; --n)
            text += "0123456789abcdef"[digits(random) % base];
        text += base == 16 ? "p" + std::to_string(binaryExponents(random))
                           : "e" + std::to_string(decimalExponents(random));
        const std::optional<engine::CNumber> number = engine::readCNumber(text);
        ASSERT_TRUE(number.has_value()) << text;
        const ExtendedParts own = engine::nearestPlainByIntegers(number->plain, base);
        const ExtendedParts library = testing_support::ext(text.c_str()).parts();
        if (own != library) {
            ADD_FAILURE() << text << ": " << partsText(own) << " instead of " << partsText(library);
            ++failures;
        }
    }
}
#endif

// The C syntax that Extended::nearest reads, and the texts it refuses, whose reading a library
// would otherwise decide by its own syntax or by the locale (under de_DE, where the tests' locales
// exist, the decimal point is ',').
TEST(Nearest, ReadsCSyntaxAloneUnderAnyLocale)
{
    const GermanLocale german;
    const auto quotient = Extended::nearestQuotient;
    const Extended infinity(std::numeric_limits<double>::infinity());
    const struct
    {
        const char *text;
        Extended expected;
    } accepted[] = {
        { "25e-3", quotient(25, 1000) },
        { "2.5E-2", quotient(25, 1000) },
        { ".5", quotient(1, 2) },
        { "7.", 7 },
        { "+1e+2", 100 },
        { "0x1.8p3", 12 },
        { "0X1P-2", quotient(1, 4) },
        { "0x.8", quotient(1, 2) },
        { "-0.0", -Extended(0) },
        { "0001.2500", quotient(5, 4) },
        { "1e99999999999999999999", infinity },
        { "-1e-99999999999999999999", -Extended(0) },
        { "INF", infinity },
        { "-Infinity", -infinity },
    };
    for (const auto &row : accepted) {
        const std::optional<Extended> value = Extended::nearest(row.text);
        ASSERT_TRUE(value.has_value()) << row.text;
        EXPECT_EQ(partsText(value->parts()), partsText(row.expected.parts())) << row.text;
    }
    const std::optional<Extended> nan = Extended::nearest("-nan");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(isnan(*nan));
    EXPECT_TRUE(nan->parts().negative);
    for (const char *refused : { "", "-", ".", "e5", "1e", "1e+", "0x", "0x.p1", "1,5", " 1", "1 ",
             "0b101", "1@2", "@inf@", "1.5.2", "1p3", "nan(1)", "infinit", "1e3.5", "--1" })
        EXPECT_FALSE(Extended::nearest(refused).has_value()) << '"' << refused << '"';
}

#if defined(PELLOWIND_EXTENDED_NATIVE) && defined(PELLOWIND_TEST_WITH_MPFR)
// MPFR's conversions, called directly, against glibc's, through the engine: random bits over the
// whole range, denormals included, to 18 digits, and random decimal texts over the range to the
// nearest value, under ps_AF, whose decimal point is two bytes (U+066B), from the tests' locales.
TEST(DecimalConversions, AgreeWithMpfrsUnderAnyLocale)
{
    const locale_t pashto = newlocale(LC_ALL_MASK, "ps_AF.UTF-8", locale_t {});
    ASSERT_NE(pashto, locale_t {}) << "ps_AF.UTF-8 is missing; LOCPATH=" << std::getenv("LOCPATH");
    const locale_t previous = uselocale(pashto);
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(engine::MinExtendedExponent + 1);
    mpfr_set_emax(engine::MaxExtendedExponent + 1);
    MPFR_DECL_INIT(reference, 64);

    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<std::int64_t> exponents(
        engine::MinExtendedExponent, engine::MaxExtendedExponent);
    int failures = 0;
    for (int i = 0; i < sweepSize && failures < 10; ++i) {
        const Extended x = Extended::fromParts(finite(random(), exponents(random)));
        mpfr_set_ld(reference, x.longDouble(), MPFR_RNDN);
        char text[24];
        mpfr_exp_t exponent = 0;
        mpfr_get_str(text, &exponent, 10, 18, reference, MPFR_RNDN);
        const engine::DecimalDigits actual = engine::roundTo18DigitsByLibrary(x);
        if (std::to_string(actual.digits) != text || actual.exponent != exponent) {
            ADD_FAILURE() << partsText(x.parts()) << ": " << actual.digits << "e" << actual.exponent
                          << " instead of " << text << "e" << exponent;
            ++failures;
        }
    }

    std::uniform_int_distribution<int> lengths(1, 25);
    std::uniform_int_distribution<int> digits(0, 9);
    std::uniform_int_distribution<int> decimalExponents(-4980, 4960);
    for (int i = 0; i < sweepSize && failures < 10; ++i) {
        std::string text(1, static_cast<char>('1' + digits(random) % 9));
        for (int n = lengths(random); n > 1; --n)
            text += static_cast<char>('0' + digits(random));
        text += "e" + std::to_string(decimalExponents(random));
        const int ternary = mpfr_strtofr(reference, text.c_str(), nullptr, 10, MPFR_RNDN);
        mpfr_subnormalize(reference, ternary, MPFR_RNDN);
        const Extended expected = Extended::fromLongDouble(mpfr_get_ld(reference, MPFR_RNDN));
        const Extended actual = testing_support::ext(text.c_str());
        if (partsText(actual.parts()) != partsText(expected.parts())) {
            ADD_FAILURE() << text << ": " << partsText(actual.parts()) << " instead of "
                          << partsText(expected.parts());
            ++failures;
        }
    }
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    uselocale(previous);
    freelocale(pashto);
}
#endif

} // namespace
