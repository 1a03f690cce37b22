#include "decimal_digits.h"

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

BinaryParts binaryParts(Extended magnitude)
{
    // MPFR's significand lies in [1/2, 1), one bit below the x87 format's; its limbs hold it from
    // the least significant end.
    mpfr_srcptr value = magnitude.mpfrValue();
    const auto *limbs = static_cast<const mp_limb_t *>(mpfr_custom_get_significand(value));
    constexpr int Limbs = 64 / GMP_NUMB_BITS;
    BinaryParts parts { 0, static_cast<int>(mpfr_get_exp(value)) - 1 };
    // Shifted in two steps: one shift by a whole 64 bits would be undefined.
    for (int i = Limbs; i-- > 0;)
        parts.significand = parts.significand << (GMP_NUMB_BITS - 1) << 1 | limbs[i];
    return parts;
}

DecimalDigits roundTo18DigitsByLibrary(Extended magnitude)
{
    // 18 digits with the point before the first: MPFR rounds to nearest, ties to even, exactly.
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
