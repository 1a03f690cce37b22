#pragma once

#include <engine/extended.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>

namespace testing_support {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// An extended value written so that every backend reads the same one: the value nearest a decimal
// ("0.9e-15"), the exact value of a hexadecimal with at most 64 significant bits
// ("0xe38e38e38e38e38ep-69"), "inf" or "nan", in C syntax.
inline engine::Extended ext(const char *text)
{
    const auto value = engine::Extended::nearest(text);
    if (!value)
        throw std::invalid_argument(text);
    return *value;
}

// The exact value of x in one form for every backend: "-0x<64-bit significand>p<exponent>",
// "0" (either zero: no text shows the sign of a zero), "inf", "-inf" or "nan". Two backends agree
// on a value when they agree on this text.
inline std::string bitsText(const engine::Extended &x)
{
    if (isnan(x))
        return "nan";
    if (x == 0)
        return "0";
    std::string text = x < 0 ? "-" : "";
    if (isinf(x))
        return text + "inf";
    int exponent = 0;
    std::uint64_t significand = 0;
#if defined(PELLOWIND_EXTENDED_MPFR)
    MPFR_DECL_INIT(fraction, 64);
    mpfr_exp_t e = 0;
    mpfr_frexp(&e, fraction, x.mpfrValue(), MPFR_RNDN);
    mpfr_abs(fraction, fraction, MPFR_RNDN);
    mpfr_mul_2ui(fraction, fraction, 64, MPFR_RNDN);
    significand = mpfr_get_uj(fraction, MPFR_RNDN);
    exponent = static_cast<int>(e);
#else
    const long double fraction = std::frexp(std::fabs(x.longDouble()), &exponent);
    significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
#endif
    char digits[48];
    std::snprintf(digits, sizeof digits, "0x%016llxp%d",
        static_cast<unsigned long long>(significand), exponent - 64);
    return text + digits;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace testing_support

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// How GoogleTest shows an extended value: its exact hexadecimal form.
inline void PrintTo(const Extended &x, std::ostream *out)
{
    char text[64];
#if defined(PELLOWIND_EXTENDED_MPFR)
    mpfr_snprintf(text, sizeof text, "%Ra", x.mpfrValue());
#else
    std::snprintf(text, sizeof text, "%La", x.longDouble());
#endif
    *out << text;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
