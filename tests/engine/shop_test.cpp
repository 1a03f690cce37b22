/*
 * Checks how a typed length becomes a purchase: it is converted to yards and metres, counted in
 * whole shop steps rounded up within a small tolerance, raised to a minimum, then written as a
 * length and a cost. The first tests run that whole path, and the later ones take the counting,
 * the readers and the writers one at a time. Mostly they are tables whose rows are traced by name
 * or input, so a failure says which case broke. When GMP is built in, sweeps compare counts and
 * costs with exact rational arithmetic, which shares no rounding with the engine.
 */
#include <engine/engine.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#if PELLOWIND_TEST_WITH_GMP
#include <gmp.h>
#endif

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::ConvertLength;
using engine::Extended;
using engine::ExtendedParts;
using engine::Price;
using engine::ShopSettings;
using engine::ShopStep;
using engine::Unit;
using testing_support::ext;

// The second number is how many steps make one yard or one metre, so a larger number means a
// shorter step: 8 gives 1/8 yd, 100 gives 1 cm. Code below multiplies a length by it to get a
// count of steps.
constexpr ShopStep eighthYard { Unit::Yards, 8 };
constexpr ShopStep quarterYard { Unit::Yards, 4 };
constexpr ShopStep halfYard { Unit::Yards, 2 };
constexpr ShopStep oneYard { Unit::Yards, 1 };
constexpr ShopStep oneCentimetre { Unit::Metres, 100 };
constexpr ShopStep tenCentimetres { Unit::Metres, 10 };
constexpr ShopStep quarterMetre { Unit::Metres, 4 };
constexpr ShopStep halfMetre { Unit::Metres, 2 };
constexpr ShopStep oneMetre { Unit::Metres, 1 };

// The optional goes into the settings as it is, so a text that readPrice refuses would leave a row
// without a price and show up as a wrong cost, not as a failure here.
std::optional<Price> price(const char *text) { return engine::readPrice(text, '.'); }

// Every worked example of "what to buy": the typed length converted as every front door converts
// it, then bought as the shop sells.
TEST(PurchaseFor, BuysTheWorkedExamples)
{
    // The unit is the one typed in, while length and steps are in the unit of the step in the
    // settings. An empty cost is what a row without a price expects.
    struct Row
    {
        const char *name;
        Unit unit;
        const char *typed;
        ShopSettings settings;
        const char *length;
        std::int64_t steps;
        const char *cost;
    };
    // Counts round up: 2 3/4 yd is 2.5146099 m, 10.06 quarter metres, so 11 are bought. Cost
    // follows the steps and not the typed length: 11 x 14.99 / 4 = 41.2225 gives 41.22, and 11 x
    // 5.02 / 4 = 13.805 gives 13.81. The minimum raises only a count above zero, so an empty or
    // negative length still buys nothing.
    const Row rows[] = {
        { "2 3/4 yd by 25 cm", Unit::Yards, "2 3/4", { .step = quarterMetre }, "2.75", 11, "" },
        { "1 m by 1/8 yd", Unit::Metres, "1", { .step = eighthYard }, "1 1/8", 9, "" },
        { "one yard in metres by 1/2 yd", Unit::Metres, "0.9144036", { .step = halfYard }, "1", 2,
            "" },
        { "36 in by 1/4 yd", Unit::Inches, "36", { .step = quarterYard }, "1", 4, "" },
        { "7 yd in centimetres by 1/4 yd", Unit::Centimetres, "640.08252", { .step = quarterYard },
            "7", 28, "" },
        { "16.1 m by 10 cm stays on its tenth", Unit::Metres, "16.1", { .step = tenCentimetres },
            "16.1", 161, "" },
        { "one inch in centimetres by 1/8 yd", Unit::Centimetres, "2.54001", { .step = eighthYard },
            "1/8", 1, "" },
        { "30 cm by 10 cm with a 50 cm minimum", Unit::Centimetres, "30",
            { .step = tenCentimetres, .minimumSteps = 5 }, "0.5", 5, "" },
        { "2.75 m at 14.99", Unit::Metres, "2.75",
            { .step = quarterMetre, .price = price("14.99") }, "2.75", 11, "41.22" },
        { "2.75 m at 5.02 rounds the half cent up", Unit::Metres, "2.75",
            { .step = quarterMetre, .price = price("5.02") }, "2.75", 11, "13.81" },
        { "a minimum above the count", Unit::Yards, "1/8",
            { .step = eighthYard, .minimumSteps = 8, .price = price("10") }, "1", 8, "10.00" },
        { "a minimum below the count", Unit::Yards, "2 1/8",
            { .step = quarterYard, .minimumSteps = 2 }, "2 1/4", 9, "" },
        { "nothing typed buys nothing, whatever the minimum", Unit::Metres, "",
            { .step = halfMetre, .minimumSteps = 3, .price = price("9.99") }, "0", 0, "0.00" },
        { "a negative length buys nothing", Unit::Yards, "-1 1/2",
            { .step = oneYard, .minimumSteps = 1 }, "0", 0, "" },
        { "by the metre", Unit::Centimetres, "101", { .step = oneMetre }, "2", 2, "" },
        { "by the centimetre", Unit::Inches, "1", { .step = oneCentimetre }, "0.03", 3, "" },
        { "whole cost", Unit::Yards, "1",
            { .step = eighthYard, .price = price("10"), .minorDigits = 0 }, "1", 8, "10" },
        { "three minor digits", Unit::Yards, "1/8",
            { .step = eighthYard, .price = price("1.2345"), .minorDigits = 3 }, "1/8", 1, "0.154" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const engine::Conversion conversion = ConvertLength(row.unit, row.typed, '.');
        // Both converted values are handed over, so the unit typed no longer matters from here on;
        // the step alone settles which of them is counted.
        const engine::Purchase purchase =
            engine::purchaseFor(row.settings, conversion.yards, conversion.metres, '.');
        EXPECT_EQ(purchase.length, row.length);
        // The purchase is in the step's unit even when another was typed: 1 m bought by 1/8 yd
        // comes back as yards.
        EXPECT_EQ(purchase.unit, row.settings.step.unit);
        EXPECT_EQ(purchase.steps, row.steps);
        EXPECT_EQ(purchase.step, engine::stepText(row.settings.step));
        EXPECT_EQ(purchase.cost, row.cost);
    }
}

// The shop's steps round where the design's boxes, kept as they are, round otherwise.
TEST(PurchaseFor, DiffersFromTheDesignsRoundedBoxesWhereTheToleranceDiffers)
{
    // 16.1 m is exactly 161 tenths and 640.08252 cm is exactly 7 yd, yet the boxes go one step
    // further, to 16.2 and 7 1/4. Both results are pinned, so bringing the two roundings together
    // would fail here.
    const engine::Conversion tenths = ConvertLength(Unit::Metres, "16.1", '.');
    EXPECT_EQ(tenths.texts.RoundedMetres, "16.2");
    EXPECT_EQ(engine::stepsToBuy(tenCentimetres, tenths.metres), 161);
    const engine::Conversion quarters = ConvertLength(Unit::Centimetres, "640.08252", '.');
    EXPECT_EQ(quarters.texts.RoundedYards, "7 1/4");
    EXPECT_EQ(engine::stepsToBuy(quarterYard, quarters.yards), 28);
}

TEST(PurchaseFor, WritesTheSeparator)
{
    // The comma has to be understood in the length and the price and then written in both results.
    // 2,6 m is 10.4 quarter metres, so 11 are bought, at 11 x 14.99 / 4 = 41.2225.
    const engine::Conversion conversion = ConvertLength(Unit::Metres, "2,6", ',');
    const engine::Purchase purchase =
        engine::purchaseFor({ .step = quarterMetre, .price = engine::readPrice("14,99", ',') },
            conversion.yards, conversion.metres, ',');
    EXPECT_EQ(purchase.length, "2,75");
    EXPECT_EQ(purchase.cost, "41,22");
}

TEST(StepsToBuy, RaisesInvalidOpBeyondTheCountsRange)
{
    // 2^56 m is 7205759403792793600 cm, which would still fit in 64 bits, so the refusal starts
    // before the count itself overflows. Negative infinity is refused too, although an ordinary
    // negative length simply buys nothing.
    for (const char *text : { "inf", "-inf", "nan", "0x1p56", "1e300" }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::stepsToBuy(oneCentimetre, ext(text)), engine::EInvalidOp);
    }
    // 100 x (2^56 - 2^-8) x (1 - 2^-50) = 7205759403792787199.609375 and a little, rounded up.
    EXPECT_EQ(engine::stepsToBuy(oneCentimetre, ext("0x1.fffffffffffffffep55")),
        std::int64_t { 7205759403792787200 });
    // A length smaller than the tolerance counts as nothing, so even a positive value this tiny
    // must not be rounded up to one step.
    EXPECT_EQ(engine::stepsToBuy(oneCentimetre, ext("0x1p-16445")), 0);
}

TEST(ReadShopStep, TakesEachStepInEveryWayItIsWrittenAndNothingElse)
{
    struct Row
    {
        Unit unit;
        const char *typed;
        char separator;
        std::optional<ShopStep> step;
    };
    // A step is recognised by its value, so 2/4 yd and 18 in are both the half yard, and a
    // fraction may be one character, in UTF-8 or as a single Latin-1 byte. The unit still has to
    // be of the step's kind: 0.9144036 m is one yard long but names no step. Some spellings are
    // refused whatever their value, such as 1e-1 or a tenth written with sixteen decimals.
    const Row rows[] = {
        { Unit::Yards, "1/8", '.', eighthYard },
        { Unit::Yards, "\xE2\x85\x9B", '.', eighthYard },
        { Unit::Yards, "0.125", '.', eighthYard },
        { Unit::Inches, "4.5", '.', eighthYard },
        { Unit::Yards, "\xBC", '.', quarterYard },
        { Unit::Yards, " 0,25 ", ',', quarterYard },
        { Unit::Inches, "9", '.', quarterYard },
        { Unit::Yards, "1/2", '.', halfYard },
        { Unit::Yards, "2/4", '.', halfYard },
        { Unit::Inches, "18", '.', halfYard },
        { Unit::Yards, "1", '.', oneYard },
        { Unit::Inches, "36", '.', oneYard },
        { Unit::Centimetres, "1", '.', oneCentimetre },
        { Unit::Metres, "0.01", '.', oneCentimetre },
        { Unit::Centimetres, "10", '.', tenCentimetres },
        { Unit::Metres, "0.1", '.', tenCentimetres },
        { Unit::Centimetres, "25", '.', quarterMetre },
        { Unit::Metres, "1/4", '.', quarterMetre },
        { Unit::Metres, "0.5", '.', halfMetre },
        { Unit::Centimetres, "50.0", '.', halfMetre },
        { Unit::Metres, "1", '.', oneMetre },
        { Unit::Centimetres, "100", '.', oneMetre },
        { Unit::Centimetres, "20", '.', std::nullopt },
        { Unit::Yards, "3/8", '.', std::nullopt },
        { Unit::Yards, "2", '.', std::nullopt },
        { Unit::Metres, "0.9144036", '.', std::nullopt },
        { Unit::Yards, "0.9144036", '.', std::nullopt },
        { Unit::Metres, "0,5", '.', std::nullopt },
        { Unit::Metres, "", '.', std::nullopt },
        { Unit::Metres, "-0.5", '.', std::nullopt },
        { Unit::Metres, "1/0", '.', std::nullopt },
        { Unit::Metres, "0.5x", '.', std::nullopt },
        { Unit::Metres, "1e-1", '.', std::nullopt },
        { Unit::Metres, "0.1000000000000000", '.', std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(engine::BoxNames.entry(row.unit)) + " \"" + row.typed + "\"");
        // Optionals are compared whole, so a refused text and a wrongly recognised step both fail.
        EXPECT_EQ(engine::readShopStep(row.unit, row.typed, row.separator), row.step);
    }
}

TEST(StepText, NamesEachStepAsTheShopDoes)
{
    std::vector<std::string> texts;
    // Comparing the whole list also pins the order of ShopSteps: yard steps first, then metric
    // ones, each from short to long. Metric steps are named in centimetres, even the 100 cm one,
    // though lengths bought by them are written in metres.
    for (const ShopStep &step : engine::ShopSteps)
        texts.push_back(engine::stepText(step));
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "1/8 yd", "1/4 yd", "1/2 yd", "1 yd", "1 cm", "10 cm", "25 cm", "50 cm", "100 cm" }));
}

TEST(ReadMinimumSteps, TakesWholeStepsOfTheStepsOwnKind)
{
    struct Row
    {
        ShopStep step;
        Unit unit;
        const char *typed;
        std::optional<std::int64_t> steps;
    };
    // Yard steps accept yards and inches, metric steps metres and centimetres. The minimum has to
    // be a whole number of steps and is not rounded: 50 cm is 5 tens, but 55 cm is 5.5 and is
    // refused. Zero is a valid minimum, while an empty text is not.
    const Row rows[] = {
        { tenCentimetres, Unit::Centimetres, "50", 5 },
        { tenCentimetres, Unit::Metres, "0.5", 5 },
        { tenCentimetres, Unit::Metres, "1 1/2", 15 },
        { tenCentimetres, Unit::Centimetres, "0", 0 },
        { tenCentimetres, Unit::Centimetres, "55", std::nullopt },
        { tenCentimetres, Unit::Yards, "1", std::nullopt },
        { tenCentimetres, Unit::Inches, "36", std::nullopt },
        { eighthYard, Unit::Yards, "1 1/2", 12 },
        { eighthYard, Unit::Yards, "1\xBD", 12 },
        { eighthYard, Unit::Yards, "1 \xE2\x85\x9D", 13 },
        { eighthYard, Unit::Yards, "1\xE2\x85\x9Dx", std::nullopt },
        { eighthYard, Unit::Inches, "9", 2 },
        { eighthYard, Unit::Inches, "10", std::nullopt },
        { eighthYard, Unit::Metres, "1", std::nullopt },
        { oneYard, Unit::Yards, "3/4", std::nullopt },
        { oneMetre, Unit::Metres, "2", 2 },
        { oneMetre, Unit::Centimetres, "-100", std::nullopt },
        { oneMetre, Unit::Centimetres, "", std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(engine::stepText(row.step) + ", " + row.typed);
        EXPECT_EQ(engine::readMinimumSteps(row.step, row.unit, row.typed, '.'), row.steps);
    }
    EXPECT_EQ(engine::readMinimumSteps(halfMetre, Unit::Metres, "1,5", ','), 3);
}

TEST(ReadPrice, TakesADecimalOfUpToFourPlacesAndRefusesEverythingElse)
{
    struct Row
    {
        const char *typed;
        char separator;
        // Prices are held as whole ten-thousandths, so four decimal places are exact: 14.99 is
        // 149900.
        std::optional<std::int64_t> tenThousandths;
    };
    // The largest accepted price has eleven whole digits and four decimals; a twelfth whole digit
    // is refused, as is a fifth decimal. Grouping marks, signs and exponents are refused instead
    // of being skipped, so 1,234.50 cannot be taken for another amount. A leading separator is
    // accepted, a trailing one is not.
    const Row rows[] = {
        { "14.99", '.', 149900 },
        { " 5 ", '.', 50000 },
        { "0.0001", '.', 1 },
        { ".5", '.', 5000 },
        { "12,3456", ',', 123456 },
        { "99999999999.9999", '.', 999999999999999 },
        { "0", '.', 0 },
        { "2.12345", '.', std::nullopt },
        { "1,234.50", '.', std::nullopt },
        { "1.234,50", ',', std::nullopt },
        { "1 234", '.', std::nullopt },
        { "14,99", '.', std::nullopt },
        { "14.", '.', std::nullopt },
        { ".", '.', std::nullopt },
        { "", '.', std::nullopt },
        { "-1", '.', std::nullopt },
        { "+1", '.', std::nullopt },
        { "1e2", '.', std::nullopt },
        { "$5", '.', std::nullopt },
        { "100000000000", '.', std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        const std::optional<Price> read = engine::readPrice(row.typed, row.separator);
        // This has to stop the test on a mismatch, because the comparison below dereferences the
        // expected value whenever something was read.
        ASSERT_EQ(read.has_value(), row.tenThousandths.has_value());
        if (read) {
            EXPECT_EQ(read->tenThousandths, *row.tenThousandths);
        }
    }
}

TEST(LengthToBuyText, WritesYardsAsFractionsAndMetresAsDecimals)
{
    struct Row
    {
        ShopStep step;
        std::int64_t steps;
        const char *text;
    };
    // Fractions are reduced and the whole part set apart: 23 eighths are 2 7/8 and 6 eighths are
    // 3/4. Decimals drop trailing zeros, so 10 cm is 0.1 and not 0.10. The last row needs all 19
    // digits of the largest count, more than a double can hold.
    const Row rows[] = {
        { eighthYard, 0, "0" },
        { eighthYard, 1, "1/8" },
        { eighthYard, 8, "1" },
        { eighthYard, 23, "2 7/8" },
        { eighthYard, 6, "3/4" },
        { quarterYard, 2, "1/2" },
        { oneYard, 3, "3" },
        { oneCentimetre, 275, "2.75" },
        { oneCentimetre, 7, "0.07" },
        { oneCentimetre, 10, "0.1" },
        { tenCentimetres, 161, "16.1" },
        { quarterMetre, 3, "0.75" },
        { halfMetre, 1, "0.5" },
        { halfMetre, 6, "3" },
        { oneMetre, 0, "0" },
        { oneMetre, 9'223'372'036'854'775'807, "9223372036854775807" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(engine::stepText(row.step) + " x " + std::to_string(row.steps));
        EXPECT_EQ(engine::lengthToBuyText(row.step, row.steps, '.'), row.text);
    }
    EXPECT_EQ(engine::lengthToBuyText(quarterMetre, 11, ','), "2,75");
}

TEST(CostText, RoundsHalfAwayFromZeroToTheMinorDigits)
{
    struct Row
    {
        ShopStep step;
        std::int64_t steps;
        const char *price;
        int minorDigits;
        const char *cost;
    };
    // Unlike lengths, costs keep every minor digit, zeros included. One eighth at 3.5 is 0.4375,
    // which gives 0.44, 0.438 or 0 with two, three or no digits. A half cent goes up, 0.005 to
    // 0.01, but 0.004999 stays at 0.00. In the last row, steps times price far exceeds 64 bits, so
    // it catches a product that wraps.
    const Row rows[] = {
        { quarterMetre, 11, "14.99", 2, "41.22" },
        { quarterMetre, 11, "5.02", 2, "13.81" },
        { eighthYard, 1, "3.5", 2, "0.44" },
        { eighthYard, 1, "3.5", 3, "0.438" },
        { eighthYard, 1, "3.5", 0, "0" },
        { eighthYard, 2, "3", 0, "1" },
        { quarterYard, 1, "14", 2, "3.50" },
        { oneCentimetre, 1, "0.5", 2, "0.01" },
        { oneCentimetre, 1, "0.4999", 2, "0.00" },
        { oneMetre, 0, "12.5", 1, "0.0" },
        { oneMetre, 3, "99999999999.9999", 3, "300000000000.000" },
        { oneMetre, 9'223'372'036'854'775'807, "99999999999.9999", 3,
            "922337203685476658362796314522.419" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(engine::stepText(row.step) + " x " + std::to_string(row.steps) + " at "
            + row.price + ", " + std::to_string(row.minorDigits) + " digits");
        // The price is dereferenced unchecked, so each row needs a price that readPrice accepts.
        EXPECT_EQ(engine::costText(row.step, row.steps, *engine::readPrice(row.price, '.'),
                      row.minorDigits, '.'),
            row.cost);
    }
}

#if PELLOWIND_TEST_WITH_GMP

// A rational of GMP, the exact reference for the counts and costs.
class Rational
{
public:
    Rational() { mpq_init(value); }
    // An mpq_t holds pointers to memory that GMP allocated. A copied object would share them, and
    // both destructors would free the same memory.
    Rational(const Rational &) = delete;
    Rational &operator=(const Rational &) = delete;
    ~Rational() { mpq_clear(value); }
    mpq_t value;
};

// Imports the number as one word in the machine's own byte order. mpz_set_ui takes an unsigned
// long, which has only 32 bits on some platforms and would cut the value short.
void setUint64(mpz_t z, std::uint64_t n) { mpz_import(z, 1, 1, sizeof n, 0, 0, &n); }

// Goes through decimal text because mpz_get_si returns a long, which may be 32 bits wide. A number
// beyond the range makes stoll throw instead of wrapping.
std::int64_t int64Of(const mpz_t z)
{
    // mpz_sizeinbase counts digits only; the two extra bytes hold a minus sign and the terminating
    // null.
    std::vector<char> digits(mpz_sizeinbase(z, 10) + 2);
    mpz_get_str(digits.data(), 10, z);
    return std::stoll(digits.data());
}

// The exact value of `x`.
void setExtended(mpq_t q, const Extended &x)
{
    const ExtendedParts parts = x.parts();
    // Zero over one comes first for two reasons: infinities and NaN return with it, and the
    // numerator written directly below needs a denominator of 1.
    mpq_set_ui(q, 0, 1);
    if (parts.kind != ExtendedParts::Kind::Finite)
        return;
    setUint64(mpq_numref(q), parts.significand);
    // The significand is taken as a 64-bit integer whose top bit is worth 2^exponent, so its
    // lowest bit is worth 2^(exponent - 63). The value 1 is 2^63 with exponent 0, scaled by 2^-63.
    const std::int64_t power = parts.exponent - 63;
    if (power >= 0)
        mpq_mul_2exp(q, q, static_cast<mp_bitcnt_t>(power));
    else
        mpq_div_2exp(q, q, static_cast<mp_bitcnt_t>(-power));
    if (parts.negative)
        mpq_neg(q, q);
}

// The least n >= 0 with n x step >= length - max(10^-15, 2^-50 x length), by rationals.
std::int64_t stepsByRationals(ShopStep step, const Extended &length)
{
    Rational l, tolerance, relative, need;
    setExtended(l.value, length);
    mpq_set_ui(tolerance.value, 1, 1);
    mpz_ui_pow_ui(mpq_denref(tolerance.value), 10, 15);
    // The relative part overtakes 10^-15 once the length passes about 1.126 yards or metres. For a
    // negative length it is negative, so the absolute part stays.
    mpq_div_2exp(relative.value, l.value, 50);
    if (mpq_cmp(relative.value, tolerance.value) > 0)
        mpq_set(tolerance.value, relative.value);
    mpq_sub(need.value, l.value, tolerance.value);
    // Covers zero, negative lengths and lengths within the tolerance, and keeps the count from
    // going below zero.
    if (mpq_sgn(need.value) <= 0)
        return 0;
    // need / (1 / perUnit), rounded up.
    mpz_mul_ui(
        mpq_numref(need.value), mpq_numref(need.value), static_cast<unsigned long>(step.perUnit));
    mpz_t n;
    mpz_init(n);
    // Rounds the quotient up: 2.6 m by quarter metres needs 10.4, which becomes 11. The
    // multiplication may have left a common factor in the fraction, which does not change the
    // quotient.
    mpz_cdiv_q(n, mpq_numref(need.value), mpq_denref(need.value));
    const std::int64_t steps = int64Of(n);
    mpz_clear(n);
    return steps;
}

// The cost of `steps` at `tenThousandths` per unit, rounded half up to `digits`, by rationals.
std::string costByRationals(
    ShopStep step, std::int64_t steps, std::int64_t tenThousandths, int digits)
{
    // The cost is built in minor units as steps x price x 10^digits over perUnit x 10000. For 11
    // quarter metres at 5.02 with two digits that is 55220000 / 40000 = 1380.5, which rounds to
    // 1381 and is written 13.81. The fraction is not reduced, since only its two integers are
    // used.
    Rational cost;
    setUint64(mpq_numref(cost.value), static_cast<std::uint64_t>(steps));
    mpz_t factor;
    mpz_init(factor);
    setUint64(factor, static_cast<std::uint64_t>(tenThousandths));
    mpz_mul(mpq_numref(cost.value), mpq_numref(cost.value), factor);
    mpz_ui_pow_ui(factor, 10, static_cast<unsigned long>(digits));
    mpz_mul(mpq_numref(cost.value), mpq_numref(cost.value), factor);
    mpz_set_ui(mpq_denref(cost.value), static_cast<unsigned long>(step.perUnit) * 10000UL);
    // floor(cost + 1/2) = floor((2 numerator + denominator) / (2 denominator)).
    mpz_t rounded;
    mpz_init(rounded);
    mpz_mul_2exp(rounded, mpq_numref(cost.value), 1);
    mpz_add(rounded, rounded, mpq_denref(cost.value));
    // The factor is used again, now as twice the denominator, so its power of ten must already be
    // multiplied in.
    mpz_mul_2exp(factor, mpq_denref(cost.value), 1);
    mpz_fdiv_q(rounded, rounded, factor);
    std::vector<char> buffer(mpz_sizeinbase(rounded, 10) + 2);
    mpz_get_str(buffer.data(), 10, rounded);
    mpz_clear(rounded);
    mpz_clear(factor);
    std::string text = buffer.data();
    const auto minor = static_cast<std::size_t>(digits);
    // Pads until one digit is left for the whole part: 1 with two minor digits becomes 001 and
    // then 0.01.
    while (text.size() <= minor)
        text = "0" + text;
    if (minor > 0)
        text.insert(text.size() - minor, ".");
    return text;
}

// A length typed in `unit` as `numerator` / `denominator` exactly, with its text.
struct TypedLength
{
    Unit unit;
    std::string text;
    // The fraction is kept as typed and not reduced: 2.50 is 250 / 100, and 4/8 is 4 / 8.
    std::int64_t numerator;
    std::int64_t denominator;
};

// Shifts the separator into the digits, keeping trailing zeros: 275 with two places is 2.75 and 7
// is 0.07. The numerator must not be negative, because its sign would be counted as a digit.
std::string decimalText(std::int64_t numerator, int places)
{
    std::string digits = std::to_string(numerator);
    const auto p = static_cast<std::size_t>(places);
    while (digits.size() <= p)
        digits = "0" + digits;
    if (p > 0)
        digits.insert(digits.size() - p, ".");
    return digits;
}

// Lengths as people type them, in every unit: decimals of up to four places, and yards and inches
// as whole numbers with eighths, from a hair's breadth to a few hundred metres.
std::vector<TypedLength> typedLengths(std::size_t count)
{
    // A fixed seed gives the same lengths on each run, so a failure can be repeated. Adding,
    // removing or reordering a draw in the loop changes the lengths that follow.
    std::mt19937_64 random(20270103);
    std::vector<TypedLength> lengths;
    const Unit units[] = { Unit::Yards, Unit::Inches, Unit::Metres, Unit::Centimetres };
    for (std::size_t i = 0; i < count; ++i) {
        const Unit unit = units[i % 4];
        const int places = static_cast<int>(random() % 5);
        std::int64_t scale = 1;
        for (int p = 0; p < places; ++p)
            scale *= 10;
        // Small lengths as often as long ones: the magnitude drawn first, up to what every unit's
        // rounded-up texts hold (2^31 inches and centimetres).
        const std::int64_t limit = std::int64_t { 1 } << (random() % 25);
        const auto numerator =
            static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit));
        // Here the numerator is read as eighths, and the places and scale drawn above go unused.
        // 23 is written 2 7/8, 5 is written 5/8 and 16 is just 2; fractions stay unreduced, so 4/8
        // is tried as well.
        if ((unit == Unit::Yards || unit == Unit::Inches) && i % 3 == 0) {
            const std::int64_t eighths = numerator % 800'000;
            const std::string whole = eighths >= 8 ? std::to_string(eighths / 8) + " " : "";
            const std::string text = eighths % 8 == 0 ? std::to_string(eighths / 8)
                                                      : whole + std::to_string(eighths % 8) + "/8";
            lengths.push_back({ unit, text, eighths, 8 });
        } else {
            lengths.push_back({ unit, decimalText(numerator, places), numerator, scale });
        }
    }
    return lengths;
}

// The exact count of `step` in a typed length, when it is a whole one: a length typed as whole
// steps must buy exactly those steps however it was converted and stored.
std::optional<std::int64_t> wholeStepsTyped(ShopStep step, const TypedLength &typed)
{
    // Steps = typed x perUnit / (units per yard or metre); metres become yards x 10^8 / 91440360,
    // whole where the metres are a multiple of 1/8 yd = 0.11430045 m.
    std::int64_t numerator = typed.numerator * step.perUnit;
    std::int64_t denominator = typed.denominator;
    const bool yardStep = step.unit == Unit::Yards;
    switch (typed.unit) {
    case Unit::Yards:
    case Unit::Inches:
        // Yards or inches against a metric step are left out of this check; they are still
        // compared with the rationals.
        if (!yardStep)
            return std::nullopt;
        if (typed.unit == Unit::Inches)
            denominator *= 36;
        break;
    case Unit::Metres:
    case Unit::Centimetres:
        if (typed.unit == Unit::Centimetres)
            denominator *= 100;
        if (yardStep) {
            // Metres to yards: x 10^8 / 91440360.
            if (numerator > INT64_MAX / 100'000'000)
                return std::nullopt;
            // Scaling both sides by whole numbers keeps this exact. For 640.08252 cm by quarter
            // yards, 64008252 x 4 x 10^8 over 10^5 x 100 x 91440360 is 28.
            numerator *= 100'000'000;
            denominator *= 91'440'360;
        }
        break;
    }
    if (numerator % denominator != 0)
        return std::nullopt;
    return numerator / denominator;
}

TEST(StepsToBuy, AgreesWithRationalsOverLengthsTypedInEveryUnit)
{
    // Counts pairs of a length and a step, so one length can add several.
    std::size_t onSteps = 0;
    for (const TypedLength &typed : typedLengths(20000)) {
        SCOPED_TRACE(std::string(engine::BoxNames.entry(typed.unit)) + " \"" + typed.text + "\"");
        const engine::Conversion conversion = ConvertLength(typed.unit, typed.text, '.');
        for (const ShopStep &step : engine::ShopSteps) {
            SCOPED_TRACE(engine::stepText(step));
            const Extended &length =
                step.unit == Unit::Yards ? conversion.yards : conversion.metres;
            const std::int64_t steps = engine::stepsToBuy(step, length);
            // Two separate checks: the rationals start from the stored length and so test the
            // counting alone, while the whole count below starts from the text and so also catches
            // a conversion error that the tolerance fails to absorb.
            ASSERT_EQ(steps, stepsByRationals(step, length));
            if (const std::optional<std::int64_t> whole = wholeStepsTyped(step, typed)) {
                ASSERT_EQ(steps, *whole);
                ++onSteps;
            }
        }
    }
    // The sweep reaches lengths typed as whole steps, the case the tolerance is for.
    EXPECT_GT(onSteps, 10000u);
}

// The stored value `count` units in the last place from `x` (> 0), within the same sign.
Extended unitsInTheLastPlace(const Extended &x, int count)
{
    ExtendedParts parts = x.parts();
    for (; count > 0; --count) {
        // Past all ones the significand wraps to zero; the next value is then the lowest
        // significand, 2^63, one exponent higher.
        if (++parts.significand == 0) {
            parts.significand = std::uint64_t { 1 } << 63;
            ++parts.exponent;
        }
    }
    for (; count < 0; ++count) {
        // The comparison sees the significand before it is lowered. Below 2^63 the top bit would
        // be lost, so the next value down is all ones with a lower exponent: just under 1 comes
        // all ones with exponent -1.
        if (parts.significand-- == std::uint64_t { 1 } << 63) {
            parts.significand = ~std::uint64_t { 0 };
            --parts.exponent;
        }
    }
    return Extended::fromParts(parts);
}

// The stored values on either side of k x step + t, in both regimes of the tolerance: the count
// goes from k to k + 1 there, as the rationals say, and nowhere else nearby.
TEST(StepsToBuy, AgreesWithRationalsEitherSideOfEachStepAndItsTolerance)
{
    // The exact edge is k x step / (1 - 2^-50). Multiplying by 1 + 2^-50 differs from that by
    // about 2^-100 of the value, far less than one unit in the last place.
    const Extended relativeFactor = 1 + Extended::nearestQuotient(1, std::int64_t { 1 } << 50);
    std::vector<std::int64_t> counts;
    // With 100 steps to the metre, the two tolerances change places between 112 and 113 steps, so
    // going up to 130 puts every step on both sides of the change.
    for (std::int64_t k = 0; k <= 130; ++k)
        counts.push_back(k);
    for (const std::int64_t k : { 1000LL, 12345LL, 999999LL, 2147483647LL, 123456789012LL })
        counts.push_back(k);
    for (const ShopStep &step : engine::ShopSteps) {
        for (const std::int64_t k : counts) {
            SCOPED_TRACE(engine::stepText(step) + " x " + std::to_string(k));
            const Extended onStep = Extended::nearestQuotient(k, step.perUnit);
            // Whichever tolerance is the larger near there sets the edge.
            const Extended absolute = onStep + engine::Epsilon;
            const Extended relative = onStep * relativeFactor;
            // For k = 0 the relative edge is zero and the absolute one is chosen, which keeps the
            // value above zero as unitsInTheLastPlace requires.
            const Extended edge = absolute > relative ? absolute : relative;
            bool sawK = false, sawNext = false;
            for (int ulps = -6; ulps <= 6; ++ulps) {
                const Extended length = unitsInTheLastPlace(edge, ulps);
                const std::int64_t expected = stepsByRationals(step, length);
                ASSERT_EQ(engine::stepsToBuy(step, length), expected) << ulps << " ulps";
                sawK |= expected == k;
                sawNext |= expected == k + 1;
            }
            // Without this, all thirteen lengths could lie on one side of the edge and the
            // comparison would pass without testing the change from k to k + 1.
            EXPECT_TRUE(sawK && sawNext);
        }
    }
}

TEST(CostText, AgreesWithRationals)
{
    std::mt19937_64 random(33);
    for (int i = 0; i < 20000; ++i) {
        const ShopStep step = engine::ShopSteps[random() % std::size(engine::ShopSteps)];
        // Shifting by 1 to 63 bits keeps the count non-negative and spreads it over all
        // magnitudes, from zero or one up to the largest 64-bit count.
        const auto steps = static_cast<std::int64_t>(random() >> (1 + random() % 63));
        // Stays below 2^49, within what readPrice accepts, and is zero whenever the drawn bound is
        // 1.
        const auto tenThousandths =
            static_cast<std::int64_t>(random() % (std::uint64_t { 1 } << (random() % 50)));
        const int digits = static_cast<int>(random() % 4);
        SCOPED_TRACE(engine::stepText(step) + " x " + std::to_string(steps) + " at "
            + std::to_string(tenThousandths) + "/10^4, " + std::to_string(digits) + " digits");
        ASSERT_EQ(engine::costText(step, steps, Price { tenThousandths }, digits, '.'),
            costByRationals(step, steps, tenThousandths, digits));
    }
}

#endif

} // namespace
