#include "decimal_digits.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

DecimalDigits roundTo18DigitsByLibrary(Extended magnitude)
{
    // 18 digits with the point before the first: MPFR rounds to nearest, ties to even, exactly,
    // and mpfr_get_str writes no decimal point, so no locale plays a part.
    constexpr int Digits = 18;
    char text[Digits + 2];
    mpfr_exp_t exponent = 0;
    const Extended::X87Range range;
    mpfr_get_str(text, &exponent, 10, Digits, magnitude.mpfrValue(), MPFR_RNDN);
    std::uint64_t digits = 0;
    for (int i = 0; i < Digits; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return { digits, static_cast<int>(exponent) };
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
