// Each backend's decimal conversions beyond the fast paths, both ways (Extended::nearest and
// roundTo18DigitsByLibrary), against references that share no code with them: exact integer
// arithmetic (support/exact_decimal.h) on either backend, and on the native backend MPFR's own
// conversions, called here directly, over many more values and under a locale whose decimal point
// is not '.'.

#include <engine/decimal_digits.h>
#include <support/exact_decimal.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(DecimalDigitsByLibrary, AreTheExactDigitsRoundedToEighteen)
{
    std::vector<ExtendedParts> values = valuesOverTheRange(300, 20261215);
    const std::vector<ExtendedParts> ties = tiesAtTheEighteenthDigit(100, 1812);
    values.insert(values.end(), ties.begin(), ties.end());
    int failures = 0;
    for (const ExtendedParts &parts : values) {
        const auto [digits, exponent] =
            testing_support::exact18Digits(parts.significand, parts.exponent - 63);
        const engine::DecimalDigits actual =
            engine::roundTo18DigitsByLibrary(Extended::fromParts(parts));
        if (actual.digits != digits || actual.exponent != exponent) {
            ADD_FAILURE() << partsText(parts) << ": " << actual.digits << "e" << actual.exponent
                          << " instead of " << digits << "e" << exponent;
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
        if (!isNearest(decimal, nearest)) {
            ADD_FAILURE() << decimal.digits << "e" << decimal.exponent << ": "
                          << partsText(nearest);
            if (++failures == 10)
                break;
        }
    }
}

// The C syntax that Extended::nearest reads, and the texts it refuses, whose reading a library
// would otherwise decide by its own syntax or by the locale (under de_DE, where the tests' locales
// exist, the decimal point is ',').
TEST(Nearest, ReadsCSyntaxAloneUnderAnyLocale)
{
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t {});
    const locale_t previous = german != locale_t {} ? uselocale(german) : locale_t {};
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
    if (german != locale_t {}) {
        uselocale(previous);
        freelocale(german);
    }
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
