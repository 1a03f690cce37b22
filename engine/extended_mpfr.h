#pragma once

// The MPFR backend of Extended: MPFR at precision 64 within the exponent range of the x87 format,
// each result rounded once to nearest and then, below the normal range, to the denormal it would
// be there (mpfr_subnormalize). The significand lives inside the object: no calculation allocates.

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

#include <mpfr.h>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

class Extended
{
public:
    Extended() noexcept { init(); }
    Extended(double d) noexcept
    {
        init();
        const X87Range range;
        mpfr_set_d(value, d, MPFR_RNDN);
    }
    Extended(std::int32_t i) noexcept
    {
        init();
        const X87Range range;
        mpfr_set_si(value, i, MPFR_RNDN);
    }
    Extended(const Extended &other) noexcept
    {
        init();
        const X87Range range;
        mpfr_set(value, other.value, MPFR_RNDN);
    }
    Extended &operator=(const Extended &other) noexcept
    {
        const X87Range range;
        mpfr_set(value, other.value, MPFR_RNDN);
        return *this;
    }

    static Extended nearestQuotient(std::int64_t n, std::int64_t d);
    static std::optional<Extended> nearest(const char *text);

    double roundedToDouble() const { return mpfr_get_d(value, MPFR_RNDN); }
    std::int32_t toInt32() const
    {
        return static_cast<std::int32_t>(mpfr_get_si(value, MPFR_RNDZ));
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
        Extended r;
        const X87Range range;
        mpfr_neg(r.value, a.value, MPFR_RNDN);
        return r;
    }

    // With a 32-bit integer, as in x * 10 or x < 0: MPFR's integer forms, without making an
    // Extended of the integer first. Templates, so that a double never converts to an integer
    // here; it takes the forms above.
    template <std::same_as<std::int32_t> Integer>
    friend Extended operator*(const Extended &a, Integer i)
    {
        Extended r;
        const X87Range range;
        r.subnormalize(mpfr_mul_si(r.value, a.value, i, MPFR_RNDN));
        return r;
    }
    template <std::same_as<std::int32_t> Integer>
    friend bool operator==(const Extended &a, Integer i)
    {
        return !mpfr_nan_p(a.value) && mpfr_cmp_si(a.value, i) == 0;
    }
    template <std::same_as<std::int32_t> Integer>
    friend std::partial_ordering operator<=>(const Extended &a, Integer i)
    {
        if (mpfr_nan_p(a.value))
            return std::partial_ordering::unordered;
        return ordering(mpfr_cmp_si(a.value, i));
    }

    friend bool operator==(const Extended &a, const Extended &b)
    {
        return mpfr_equal_p(a.value, b.value) != 0;
    }
    friend std::partial_ordering operator<=>(const Extended &a, const Extended &b)
    {
        if (mpfr_unordered_p(a.value, b.value))
            return std::partial_ordering::unordered;
        return ordering(mpfr_cmp(a.value, b.value));
    }

    friend Extended trunc(const Extended &x)
    {
        Extended r;
        const X87Range range;
        mpfr_trunc(r.value, x.value);
        return r;
    }
    friend Extended fabs(const Extended &x)
    {
        Extended r;
        const X87Range range;
        mpfr_abs(r.value, x.value, MPFR_RNDN);
        return r;
    }
    friend bool isinf(const Extended &x) { return mpfr_inf_p(x.value) != 0; }
    friend bool isnan(const Extended &x) { return mpfr_nan_p(x.value) != 0; }

private:
    static constexpr mpfr_prec_t Precision = 64;

    static std::partial_ordering ordering(int comparison)
    {
        return comparison < 0 ? std::partial_ordering::less
            : comparison > 0  ? std::partial_ordering::greater
                              : std::partial_ordering::equivalent;
    }

    // The x87 format's range in MPFR's terms (significands in [1/2, 1)): the largest finite
    // value lies below 2^16384 and the smallest denormal is 2^-16445 = 1/2 x 2^-16444.
    static constexpr mpfr_exp_t MaxExponent = 16384;
    static constexpr mpfr_exp_t MinExponent = -16444;

public:
    // MPFR keeps one exponent range per thread, which other code on the thread may set to its own
    // liking: every operation that rounds sets the x87 range for itself while it runs and gives
    // back the range it found, so neither side's results depend on the other's.
    class X87Range
    {
    public:
        X87Range() noexcept
            : emin(mpfr_get_emin())
            , emax(mpfr_get_emax())
        {
            mpfr_set_emax(MaxExponent);
            mpfr_set_emin(MinExponent);
        }
        ~X87Range()
        {
            mpfr_set_emin(emin);
            mpfr_set_emax(emax);
        }
        X87Range(const X87Range &) = delete;
        X87Range &operator=(const X87Range &) = delete;

    private:
        mpfr_exp_t emin;
        mpfr_exp_t emax;
    };

private:
    void init() noexcept
    {
        mpfr_custom_init(limbs, Precision);
        mpfr_custom_init_set(value, MPFR_ZERO_KIND, 0, Precision, limbs);
    }

    // Rounds a result that lies below the normal range again, to the precision a denormal has
    // there; `ternary` (how the first rounding went) keeps that from rounding twice.
    void subnormalize(int ternary) noexcept { mpfr_subnormalize(value, ternary, MPFR_RNDN); }

    mp_limb_t limbs[(Precision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS];
    mpfr_t value;
};

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
