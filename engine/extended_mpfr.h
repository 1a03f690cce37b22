#pragma once

// The MPFR backend of Extended: MPFR at precision 64 within the exponent range of the x87 format,
// each result rounded once to nearest and then, below the normal range, to the denormal it would
// be there (mpfr_subnormalize). The significand lives inside the object: no calculation allocates.

#include <bit>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include <mpfr.h>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

class Extended
{
public:
    Extended() noexcept { init(); }
    // Every double lies within the x87 format exactly: its sign, exponent and significand are
    // set as they are, where mpfr_set_d's general case would cost more than the arithmetic.
    Extended(double d) noexcept { setDouble(d); }
    // Exact in a double, and so set the same way.
    Extended(std::int32_t i) noexcept { setDouble(i); }
    // Copies are made everywhere (every Extended passed by value), and mpfr_set's general case
    // costs more than the arithmetic: the same precision needs only the limbs, the kind, the sign
    // and the exponent copied, with the significand kept in this object's own limbs. Nothing is
    // rounded, so the exponent range plays no part.
    Extended(const Extended &other) noexcept { copyFrom(other); }
    Extended &operator=(const Extended &other) noexcept
    {
        copyFrom(other);
        return *this;
    }

    static Extended nearestQuotient(std::int64_t n, std::int64_t d);
    static std::optional<Extended> nearest(const char *text);

    double roundedToDouble() const
    {
        // A value that is a normal double already (one read or stored from a double, nearly
        // always) needs no rounding: its bits are put together as they stand.
        if (mpfr_regular_p(value)) {
            const std::uint64_t bits = topBits();
            const mpfr_exp_t exponent = mpfr_get_exp(value);
            if ((bits & 0x7ff) == 0 && exponent >= -1021 && exponent <= 1024) {
                const std::uint64_t sign = mpfr_signbit(value) ? std::uint64_t { 1 } << 63 : 0;
                const auto biased = static_cast<std::uint64_t>(exponent + 1022);
                const std::uint64_t doubleBits =
                    sign | biased << 52 | (bits >> 11 & ((std::uint64_t { 1 } << 52) - 1));
                double d;
                std::memcpy(&d, &doubleBits, sizeof d);
                return d;
            }
        }
        return mpfr_get_d(value, MPFR_RNDN);
    }
    // Read from the exponent and the significand: mpfr_get_si's general case costs more than the
    // calculation around it. The value is whole, so it has at most 32 bits before the point.
    std::int32_t toInt32() const
    {
        if (!mpfr_regular_p(value))
            return 0;
        const auto magnitude =
            static_cast<std::int64_t>(topBits() >> (Precision - mpfr_get_exp(value)));
        return static_cast<std::int32_t>(mpfr_signbit(value) ? -magnitude : magnitude);
    }
    // For the exact text, which asks MPFR for the decimal digits.
    mpfr_srcptr mpfrValue() const { return value; }

    friend Extended operator+(const Extended &a, const Extended &b)
    {
        Extended r;
        const X87Range range;
        r.subnormalize(mpfr_add(r.value, a.value, b.value, MPFR_RNDN));
        return r;
    }
    friend Extended operator-(const Extended &a, const Extended &b)
    {
        Extended r;
        const X87Range range;
        r.subnormalize(mpfr_sub(r.value, a.value, b.value, MPFR_RNDN));
        return r;
    }
    friend Extended operator*(const Extended &a, const Extended &b)
    {
        Extended r;
        const X87Range range;
        r.subnormalize(mpfr_mul(r.value, a.value, b.value, MPFR_RNDN));
        return r;
    }
    friend Extended operator/(const Extended &a, const Extended &b)
    {
        Extended r;
        const X87Range range;
        r.subnormalize(mpfr_div(r.value, a.value, b.value, MPFR_RNDN));
        return r;
    }
    friend Extended operator-(const Extended &a)
    {
        Extended r(a);
        r.setKind(-mpfr_custom_get_kind(a.value));
        return r;
    }

    // With a 32-bit integer, as in x * 10 or x < 0. Templates, so that a double never converts to
    // an integer here; it takes the forms above.
    template <std::same_as<std::int32_t> Integer>
    friend Extended operator*(const Extended &a, Integer i)
    {
        Extended r;
        const X87Range range;
        // The integer set from its bits: MPFR's product of two 64-bit significands takes a
        // shorter path than its product with an integer.
        const Extended factor(i);
        r.subnormalize(mpfr_mul(r.value, a.value, factor.value, MPFR_RNDN));
        return r;
    }
    template <std::same_as<std::int32_t> Integer>
    friend bool operator==(const Extended &a, Integer i)
    {
        return compare(a, Extended(i)) == 0;
    }
    template <std::same_as<std::int32_t> Integer>
    friend std::partial_ordering operator<=>(const Extended &a, Integer i)
    {
        return compare(a, Extended(i));
    }

    friend bool operator==(const Extended &a, const Extended &b) { return compare(a, b) == 0; }
    friend std::partial_ordering operator<=>(const Extended &a, const Extended &b)
    {
        return compare(a, b);
    }

    // The bits after the point cleared in place: exact, so nothing to round, and far cheaper than
    // MPFR's general rounding to an integer.
    friend Extended trunc(const Extended &x)
    {
        Extended r(x);
        r.clearFraction();
        return r;
    }
    friend Extended fabs(const Extended &x)
    {
        Extended r(x);
        const mpfr_int kind = mpfr_custom_get_kind(x.value);
        r.setKind(kind < 0 ? -kind : kind);
        return r;
    }
    friend bool isinf(const Extended &x) { return mpfr_inf_p(x.value) != 0; }
    friend bool isnan(const Extended &x) { return mpfr_nan_p(x.value) != 0; }

private:
    static constexpr mpfr_prec_t Precision = 64;

    // Compared by their parts, as MPFR does, without its call: the sign, then the magnitude by
    // infinity, exponent and significand (every value has the same precision). Zeros of either
    // sign are equal; a NaN is unordered with everything.
    static std::partial_ordering compare(const Extended &a, const Extended &b) noexcept
    {
        if (mpfr_nan_p(a.value) || mpfr_nan_p(b.value))
            return std::partial_ordering::unordered;
        const int signA = a.signum();
        const int signB = b.signum();
        if (signA != signB)
            return signA <=> signB;
        if (signA == 0)
            return std::partial_ordering::equivalent;
        const std::strong_ordering magnitude = compareMagnitudes(a, b);
        return signA > 0 ? magnitude : 0 <=> magnitude;
    }

    // Of two non-zero, non-NaN values.
    static std::strong_ordering compareMagnitudes(const Extended &a, const Extended &b) noexcept
    {
        const bool infiniteA = mpfr_inf_p(a.value) != 0;
        const bool infiniteB = mpfr_inf_p(b.value) != 0;
        if (infiniteA || infiniteB)
            return infiniteA <=> infiniteB;
        const mpfr_exp_t exponentA = mpfr_get_exp(a.value);
        const mpfr_exp_t exponentB = mpfr_get_exp(b.value);
        if (exponentA != exponentB)
            return exponentA <=> exponentB;
        return a.topBits() <=> b.topBits();
    }

    // -1, 0 or 1; not for a NaN.
    int signum() const noexcept
    {
        if (mpfr_zero_p(value))
            return 0;
        return mpfr_signbit(value) ? -1 : 1;
    }

    // The x87 format's range in MPFR's terms (significands in [1/2, 1)): the largest finite
    // value lies below 2^16384 and the smallest denormal is 2^-16445 = 1/2 x 2^-16444.
    static constexpr mpfr_exp_t MaxExponent = 16384;
    static constexpr mpfr_exp_t MinExponent = -16444;

public:
    // MPFR keeps one exponent range per thread, which other code on the thread may set to its own
    // liking: every operation that rounds sets the x87 range for itself while it runs and gives
    // back the range it found, so neither side's results depend on the other's. Held around a run
    // of operations (Calculation), the outermost holder alone sets and gives back the range and
    // the operations inside pay one counter instead of four of MPFR's thread-local calls.
    class X87Range
    {
    public:
        X87Range() noexcept
        {
            if (depth++ > 0)
                return;
            emin = mpfr_get_emin();
            emax = mpfr_get_emax();
            mpfr_set_emax(MaxExponent);
            mpfr_set_emin(MinExponent);
        }
        ~X87Range()
        {
            if (--depth > 0)
                return;
            mpfr_set_emin(emin);
            mpfr_set_emax(emax);
        }
        X87Range(const X87Range &) = delete;
        X87Range &operator=(const X87Range &) = delete;

    private:
        static inline thread_local int depth = 0;
        mpfr_exp_t emin = 0;
        mpfr_exp_t emax = 0;
    };

    // Held for a run of operations during which no other code that does MPFR arithmetic can run
    // on the thread and see the x87 range: the engine's own code, and the boxes of the window.
    using Calculation = X87Range;

private:
    void init() noexcept
    {
        mpfr_custom_init(limbs, Precision);
        mpfr_custom_init_set(value, MPFR_ZERO_KIND, 0, Precision, limbs);
    }

    void setDouble(double d) noexcept
    {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        const int sign = (bits >> 63) != 0 ? -1 : 1;
        const int biased = static_cast<int>(bits >> 52 & 0x7ff);
        std::uint64_t significand = bits & ((std::uint64_t { 1 } << 52) - 1);
        if (biased == 0x7ff) {
            setSpecial(significand != 0 ? MPFR_NAN_KIND : sign * MPFR_INF_KIND);
            return;
        }
        if (biased == 0 && significand == 0) {
            setSpecial(sign * MPFR_ZERO_KIND);
            return;
        }
        // d = significand x 2^exponent, the hidden bit included for a normal double.
        mpfr_exp_t exponent = -1074;
        if (biased != 0) {
            significand |= std::uint64_t { 1 } << 52;
            exponent = biased - 1075;
        }
        setExact(sign, significand, exponent);
    }

    // A 64-bit integer, exact in 64 bits, set from its bits like a double.
    static Extended exactInteger(std::int64_t n) noexcept
    {
        Extended r;
        if (n == 0)
            return r;
        const auto bits = static_cast<std::uint64_t>(n);
        r.setExact(n < 0 ? -1 : 1, n < 0 ? std::uint64_t { 0 } - bits : bits, 0);
        return r;
    }

    // sign x significand x 2^exponent, for a non-zero significand of at most 64 bits: exact.
    void setExact(int sign, std::uint64_t significand, mpfr_exp_t exponent) noexcept
    {
        // MPFR's significand lies in [1/2, 1): its top bit is the highest bit of the limbs.
        const int shift = std::countl_zero(significand);
        setTopBits(significand << shift);
        mpfr_custom_init_set(
            value, sign * MPFR_REGULAR_KIND, exponent + 64 - shift, Precision, limbs);
    }

    void setSpecial(mpfr_int kind) noexcept
    {
        for (mp_limb_t &limb : limbs)
            limb = 0;
        mpfr_custom_init_set(value, kind, 0, Precision, limbs);
    }

    void copyFrom(const Extended &other) noexcept
    {
        // Limb by limb: std::copy of an array this small still calls memmove.
        for (std::size_t i = 0; i < Limbs; ++i)
            limbs[i] = other.limbs[i];
        mpfr_custom_init_set(value, mpfr_custom_get_kind(other.value),
            mpfr_custom_get_exp(other.value), Precision, limbs);
    }

    // The kind with its sign, as mpfr_custom_get_kind gives it: a negation or a magnitude is
    // exact, and needs no call into MPFR.
    void setKind(mpfr_int kind) noexcept
    {
        mpfr_custom_init_set(value, kind, mpfr_custom_get_exp(value), Precision, limbs);
    }

    // Rounds a result that lies below the normal range again, to the precision a denormal has
    // there; `ternary` (how the first rounding went) keeps that from rounding twice. A result with
    // all 64 bits inside the range (nearly every one) is left as it is without the call, by the
    // same test MPFR makes first, against the x87 range that every rounding operation holds.
    void subnormalize(int ternary) noexcept
    {
        if (!mpfr_regular_p(value) || mpfr_get_exp(value) >= MinExponent + Precision - 1)
            return;
        mpfr_subnormalize(value, ternary, MPFR_RNDN);
    }

    // Zero, infinity and NaN are whole already; a regular value is 0.b1...b64 x 2^exponent, so
    // its last 64 - exponent bits lie after the point.
    void clearFraction() noexcept
    {
        if (!mpfr_regular_p(value))
            return;
        const mpfr_exp_t exponent = mpfr_get_exp(value);
        if (exponent <= 0) {
            setSpecial((mpfr_signbit(value) ? -1 : 1) * MPFR_ZERO_KIND);
            return;
        }
        // Limbs hold the significand from the least significant end.
        mpfr_exp_t fractionBits = Precision - exponent;
        for (mp_limb_t &limb : limbs) {
            if (fractionBits <= 0)
                break;
            if (fractionBits >= GMP_NUMB_BITS) {
                limb = 0;
            } else {
                limb &= ~((mp_limb_t(1) << fractionBits) - 1);
            }
            fractionBits -= GMP_NUMB_BITS;
        }
    }

    // The significand's 64 bits as one integer, whatever the size of a limb.
    std::uint64_t topBits() const noexcept
    {
        std::uint64_t bits = 0;
        // Shifted in two steps: one shift by a whole 64 bits would be undefined.
        for (std::size_t i = Limbs; i-- > 0;)
            bits = bits << (GMP_NUMB_BITS - 1) << 1 | limbs[i];
        return bits;
    }

    void setTopBits(std::uint64_t bits) noexcept
    {
        for (std::size_t i = 0; i < Limbs; ++i)
            limbs[i] = static_cast<mp_limb_t>(bits >> (i * GMP_NUMB_BITS));
    }

    static constexpr std::size_t Limbs = (Precision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    static_assert(Precision % GMP_NUMB_BITS == 0, "the significand fills its limbs exactly");
    mp_limb_t limbs[Limbs];
    mpfr_t value;
};

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
