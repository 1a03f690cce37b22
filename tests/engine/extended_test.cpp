// The x87 format's behaviour at the ends of its range, which the MPFR backend must imitate: results
// below the normal range round once, to the denormal nearest (ties to even); beyond the largest
// value they become infinity; conversions to double round once, into double's own denormals.

#include <engine/engine.h>
#include <support/engine_texts.h>
#include <support/extended_values.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Extended;
using testing_support::bitsText;
using testing_support::ext;

TEST(Extended, RoundsBelowTheNormalRangeToTheNearestDenormal)
{
    const Extended smallestNormal = ext("0x1p-16382");
    const struct
    {
        const char *name;
        Extended value;
        Extended expected;
    } rows[] = {
        { "product, three halves of the smallest denormal, tie to even",
            ext("0x1p-16440") * ext("0x3p-6"), ext("0x2p-16445") },
        { "product, five halves, tie to even", ext("0x1p-16440") * ext("0x5p-6"),
            ext("0x2p-16445") },
        { "product, half the smallest denormal, tie to zero", ext("0x1p-16440") * ext("0x1p-6"),
            ext("0") },
        { "product, just over half the smallest denormal",
            ext("0x1p-16440") * ext("0x8000000000000001p-69"), ext("0x1p-16445") },
        { "quotient, rounded to the 62 bits a denormal has there", smallestNormal / 3,
            ext("0x2aaaaaaaaaaaaaabp-16445") },
        { "difference of two normal values", smallestNormal - ext("0x1.0000000000000002p-16382"),
            -ext("0x1p-16445") },
        { "decimal 1e-4950", *engine::ReadDecimal("1e-4950", '.'), ext("0x3p-16445") },
        { "decimal 1e-4940", *engine::ReadDecimal("1e-4940", '.'), ext("0x663278e62p-16445") },
        { "decimal below half the smallest denormal", *engine::ReadDecimal("1.8e-4951", '.'),
            ext("0") },
        { "hexadecimal tie", ext("0x3p-16446"), ext("0x2p-16445") },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value, row.expected);
    }
}

TEST(Extended, OverflowsToInfinity)
{
    const Extended largest = ext("0xffffffffffffffffp16320");
    EXPECT_EQ(largest * 2, ext("inf"));
    EXPECT_EQ(-largest - largest, -ext("inf"));
    // Half a unit in the last place above the largest value rounds up, to infinity.
    EXPECT_EQ(largest + ext("0x1p16319"), ext("inf"));
    EXPECT_EQ(largest + ext("0x0.ffffffffp16319"), largest);
}

// Both backends cut the fraction from the bits or round to nearest and correct, instead of
// switching the rounding mode; ties, the last fraction bit and the sign of a zero show a wrong
// correction.
TEST(Extended, TruncCutsTowardZeroAtEveryMagnitude)
{
    const struct
    {
        const char *name;
        Extended value;
        Extended expected;
    } rows[] = {
        { "tie to even below", ext("2.5"), ext("2") },
        { "tie to even above", ext("3.5"), ext("3") },
        { "negative tie to even below", ext("-2.5"), ext("-2") },
        { "negative tie to even above", ext("-3.5"), ext("-3") },
        { "just below two, every bit set", ext("0xffffffffffffffffp-63"), ext("1") },
        { "last bit after the point", ext("0x8000000000000001p-1"), ext("0x4000000000000000") },
        { "half a unit below 2^63", ext("0xffffffffffffffffp-1"), ext("0x7fffffffffffffff") },
        { "whole from 2^63 on", ext("0xffffffffffffffffp0"), ext("0xffffffffffffffffp0") },
        { "huge", ext("1e4000"), ext("1e4000") },
        { "just below one", ext("0xffffffffffffffffp-64"), ext("0") },
        { "denormal", ext("0x1p-16445"), ext("0") },
        { "whole", ext("-7"), ext("-7") },
        { "infinity", -ext("inf"), -ext("inf") },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bitsText(trunc(row.value)), bitsText(row.expected));
    }
    // A zero keeps the sign of the value cut, as the x87 gives it: 1/zero shows it.
    EXPECT_LT(Extended(1) / trunc(ext("-0.7")), 0);
    EXPECT_LT(Extended(1) / trunc(ext("-0.3")), 0);
    EXPECT_GT(Extended(1) / trunc(ext("0.7")), 0);
    EXPECT_TRUE(isnan(trunc(ext("nan"))));
}

// Negation, fabs, trunc and every copy keep a NaN's sign, as the x87 does.
TEST(Extended, KeepsTheSignOfANaN)
{
    const Extended negative = ext("-nan");
    const std::optional<Extended> held = negative;
    const struct
    {
        const char *name;
        Extended value;
        bool negative;
    } rows[] = {
        { "read", negative, true },
        { "copied", Extended(negative), true },
        { "held in an optional", *held, true },
        { "negated", -ext("nan"), true },
        { "negated twice", -negative, false },
        { "fabs", fabs(negative), false },
        { "trunc", trunc(negative), true },
        { "from a double", Extended(-std::numeric_limits<double>::quiet_NaN()), true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(isnan(row.value));
        EXPECT_EQ(row.value.parts().negative, row.negative);
    }
}

#ifdef PELLOWIND_EXTENDED_MPFR
// MPFR writes no significand for a zero, an infinity or a NaN, and a copy reads every limb: the
// backend sets them itself. Each value is made in storage filled with a pattern first, which a limb
// left unset would still hold.
TEST(Extended, SetsEveryLimbOfAValueWithoutSignificand)
{
    const auto limbsOf = [](const Extended &x) {
        const auto *limbs =
            static_cast<const mp_limb_t *>(mpfr_custom_get_significand(x.mpfrValue()));
        std::vector<mp_limb_t> all(limbs, limbs + 64 / GMP_NUMB_BITS);
        return all;
    };
    std::vector<mp_limb_t> pattern(64 / GMP_NUMB_BITS);
    std::memset(pattern.data(), 0xa5, pattern.size() * sizeof(mp_limb_t));
    const Extended one(1);
    const Extended huge = ext("0xffffffffffffffffp16320");
    // Made in place (the result of make() initializes the storage's object itself).
    const auto expectLimbsSet = [&](const char *name, auto make) {
        alignas(Extended) unsigned char storage[sizeof(Extended)];
        std::memset(storage, 0xa5, sizeof storage);
        const Extended *x = new (storage) Extended(make());
        EXPECT_NE(limbsOf(*x), pattern) << name;
        const Extended copy(*x);
        EXPECT_NE(limbsOf(copy), pattern) << name << ", copied";
        x->~Extended();
    };
    expectLimbsSet("default", [] { return Extended(); });
    expectLimbsSet("zero", [] { return Extended(0.0); });
    expectLimbsSet("infinity", [] { return Extended(std::numeric_limits<double>::infinity()); });
    expectLimbsSet("NaN", [] { return Extended(std::numeric_limits<double>::quiet_NaN()); });
    expectLimbsSet("difference zero", [&] { return one - one; });
    expectLimbsSet("overflow", [&] { return huge * 2; });
    expectLimbsSet("NaN of a sum", [&] { return huge * 2 - huge * 2; });
    expectLimbsSet("trunc to zero", [&] { return trunc(one / 3); });
    expectLimbsSet("NaN read", [] { return ext("-nan"); });
}
#endif

#ifdef PELLOWIND_EXTENDED_NATIVE
// The native backend's own trunc and integer of a whole value against the forms over the parts,
// which the MPFR backend uses: random values around every binade up to 2^70, either sign, every
// fraction length, the 32-bit edges, zeros, infinities and NaNs.
TEST(Extended, NativeTruncAndIntegerEqualTheFormsOverTheParts)
{
    std::vector<Extended> values { Extended(0), -Extended(0), ext("inf"), -ext("inf"), ext("nan"),
        -ext("nan"), ext("2147483647"), ext("2147483648"), ext("-2147483648"), ext("-2147483649"),
        ext("0x1p-16445") };
    std::mt19937_64 random(31);
    std::uniform_int_distribution<int> exponents(-4, 70);
    for (int i = 0; i < 200000; ++i) {
        const engine::ExtendedParts parts { engine::ExtendedParts::Kind::Finite, random() % 2 == 0,
            random() | std::uint64_t { 1 } << 63, exponents(random) };
        values.push_back(Extended::fromParts(parts));
    }
    const auto integer = [](auto convert) -> std::string {
        try {
            return std::to_string(convert());
        } catch (const engine::EInvalidOp &) {
            return "EInvalidOp";
        }
    };
    int failures = 0;
    for (const Extended &x : values) {
        const Extended own = trunc(x);
        const Extended shared = engine::truncByParts(x);
        const engine::ExtendedParts ownParts = own.parts();
        const std::string ownInteger = integer([&] { return engine::wholeToInt32(own); });
        const std::string sharedInteger =
            integer([&] { return engine::int32OfWhole(shared.parts()); });
        if (!(ownParts == shared.parts()) || ownInteger != sharedInteger) {
            ADD_FAILURE() << bitsText(x) << ": " << bitsText(own) << " " << ownInteger
                          << " against " << bitsText(shared) << " " << sharedInteger;
            if (++failures == 10)
                break;
        }
    }
}
#endif

TEST(TruncToInt32, CutsTowardZeroWithinTheRangeAndRejectsWhatLiesBeyond)
{
    const struct
    {
        const char *name;
        Extended value;
        std::int32_t expected;
    } rows[] = {
        { "positive", ext("2.9"), 2 },
        { "negative", ext("-2.9"), -2 },
        { "tie", ext("-3.5"), -3 },
        { "below one", ext("-0.5"), 0 },
        { "just below the top of the range", ext("2147483647.9"), 2147483647 },
        { "just below the bottom of the range", ext("-2147483648.9"), INT32_MIN },
        { "the top of the range with sixteen fraction bits", ext("0x7fffffff.ffffp0"), 2147483647 },
        { "odd, bit by bit", ext("0x55555555.8p0"), 0x55555555 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::truncToInt32(row.value), row.expected);
    }
    for (const char *beyond : { "2147483648", "-2147483649", "1e10", "inf", "nan" })
        EXPECT_THROW(engine::truncToInt32(ext(beyond)), engine::EInvalidOp) << beyond;
}

TEST(ToDouble, RoundsOnceToNearestAndOverflowsAtHalfAUnitAboveTheLargestDouble)
{
    const struct
    {
        const char *name;
        Extended value;
        double expected;
    } rows[] = {
        { "just below the tie above the largest double", ext("0xfffffffffffffbffp960"), DBL_MAX },
        { "three quarters of the smallest denormal double", ext("0x3p-1076"), DBL_TRUE_MIN },
        { "half the smallest denormal double, tie to zero", ext("0x1p-1075"), 0.0 },
        { "just below one and a half of the smallest denormal double: rounded once, down (twice, "
          "through a 53-bit value, it would round up)",
            ext("0xbfffffffffffffffp-1137"), DBL_TRUE_MIN },
        { "tie between doubles to even", ext("0x1.00000000000008p0"), 1.0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::toDouble(row.value), row.expected);
    }
    // The tie above the largest double rounds to even, which is beyond the double range.
    EXPECT_THROW(engine::toDouble(ext("0x3fffffffffffffp970")), engine::EOverflow);
}

// The order of every kind of value, and against 32-bit integers: the MPFR backend compares the
// parts itself.
TEST(Extended, OrdersEveryKindOfValue)
{
    using std::partial_ordering;
    const struct
    {
        const char *a;
        const char *b;
        partial_ordering expected;
    } rows[] = {
        { "0", "-0", partial_ordering::equivalent },
        { "-0", "0x1p-16445", partial_ordering::less },
        { "-0x1p-16445", "-0", partial_ordering::less },
        { "1.5", "1.25", partial_ordering::greater },
        { "-1.5", "-1.25", partial_ordering::less },
        { "0x1.0000000000000002p0", "1", partial_ordering::greater },
        { "-2", "-0x1.fffffffffffffffep0", partial_ordering::less },
        { "0x1p-16445", "0x1p-16444", partial_ordering::less },
        { "inf", "0xffffffffffffffffp16320", partial_ordering::greater },
        { "-inf", "-0xffffffffffffffffp16320", partial_ordering::less },
        { "-inf", "inf", partial_ordering::less },
        { "inf", "inf", partial_ordering::equivalent },
        { "nan", "nan", partial_ordering::unordered },
        { "nan", "0", partial_ordering::unordered },
        { "1", "nan", partial_ordering::unordered },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.a) + " <=> " + row.b);
        EXPECT_EQ(ext(row.a) <=> ext(row.b), row.expected);
        EXPECT_EQ(ext(row.a) == ext(row.b), row.expected == 0);
    }
    EXPECT_EQ(ext("-0") <=> 0, partial_ordering::equivalent);
    EXPECT_EQ(ext("2147483647.5") <=> std::int32_t { 2147483647 }, partial_ordering::greater);
    EXPECT_EQ(
        ext("-2147483648") <=> std::int32_t { -2147483647 - 1 }, partial_ordering::equivalent);
    EXPECT_EQ(ext("-0x1p-16445") <=> 0, partial_ordering::less);
    EXPECT_EQ(ext("nan") <=> 0, partial_ordering::unordered);
    EXPECT_FALSE(ext("nan") == 0);
    EXPECT_TRUE(ext("-7") == -7);
}

// A double converts exactly, whatever its kind: the MPFR backend sets it from its bits.
TEST(Extended, HoldsEveryDoubleExactly)
{
    const struct
    {
        double value;
        const char *expected;
    } rows[] = {
        { 0.9144, "0x1.d42c3c9eecbfbp-1" },
        { -2.54, "-0x1.451eb851eb852p1" },
        { DBL_MAX, "0x1.fffffffffffffp1023" },
        { DBL_MIN, "0x1p-1022" },
        { DBL_TRUE_MIN, "0x1p-1074" },
        { -0x0.8000000000001p-1022, "-0x0.8000000000001p-1022" },
        { 0x1p-1023 + 0x1p-1074, "0x1.0000000000002p-1023" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expected);
        const Extended x = row.value;
        EXPECT_EQ(bitsText(x), bitsText(ext(row.expected)));
        EXPECT_EQ(x.roundedToDouble(), row.value);
    }
    EXPECT_TRUE(std::signbit(Extended(-0.0).roundedToDouble()));
    EXPECT_FALSE(std::signbit(Extended(0.0).roundedToDouble()));
    EXPECT_EQ(bitsText(Extended(-HUGE_VAL)), "-inf");
    EXPECT_EQ(bitsText(Extended(NAN)), "nan");
}

#if defined(PELLOWIND_EXTENDED_MPFR)
// Other MPFR code on the same thread may set an exponent range of its own: the engine's results
// must not change, and the range must be the other code's afterwards.
TEST(Extended, LeavesMpfrsExponentRangeAsItFoundIt)
{
    const auto texts = [] {
        const Extended tiny = ext("0x1p-16440") / 3; // a denormal, rounded
        const Extended huge = ext("1e300") * ext("1e300") * ext("1e300");
        return std::vector<std::string> { bitsText(tiny), bitsText(huge),
            bitsText(huge * ext("1e4100")), testing_support::exactText(tiny),
            testing_support::exactText(huge / 3), testing_support::exactText(ext("2.75") / 36) };
    };
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    const std::vector<std::string> expected = texts();
    EXPECT_NE(expected[0], "0");
    EXPECT_NE(expected[1], "inf");
    EXPECT_EQ(expected[2], "inf");
    EXPECT_EQ(mpfr_get_emin(), emin);
    EXPECT_EQ(mpfr_get_emax(), emax);

    mpfr_set_emin(-100);
    mpfr_set_emax(100);
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(mpfr_get_emin(), -100);
    EXPECT_EQ(mpfr_get_emax(), 100);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}
#endif

} // namespace
