#pragma once

// The native backend of Extended: the processor's own x87 arithmetic on long double.

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

static_assert(std::numeric_limits<long double>::digits == 64,
    "the native backend needs a 64-bit significand: configure with PELLOWIND_EXTENDED=mpfr");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
    "the native backend needs a 15-bit exponent: configure with PELLOWIND_EXTENDED=mpfr");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE binary64");

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

class Extended
{
public:
    // The processor's arithmetic has no setting to hold around a run of operations.
    struct Calculation
    {
        Calculation() noexcept { }
    };

    constexpr Extended() = default;
    constexpr Extended(double d)
        : value(d)
    {
    }
    constexpr Extended(std::int32_t i)
        : value(i)
    {
    }

    static constexpr Extended nearestQuotient(std::int64_t n, std::int64_t d)
    {
        // Both integers are exact in 64 bits: one rounding, that of the division.
        return fromLongDouble(static_cast<long double>(n) / static_cast<long double>(d));
    }
    static std::optional<Extended> nearest(const char *text);

    double roundedToDouble() const { return static_cast<double>(value); }
    // The value is whole already, so a plain fistp stores it exactly under any rounding mode:
    // the conversion of long double in C++ switches the x87 to truncation and back, and each
    // switch stalls the floating-point unit.
    std::int32_t toInt32() const
    {
        std::int32_t i;
        asm("fistpl %0" : "=m"(i) : "t"(value) : "st");
        return i;
    }
    // For code that works on the x87 format itself: the exact text's fast path and its test.
    constexpr long double longDouble() const { return value; }
    static constexpr Extended fromLongDouble(long double x)
    {
        Extended e;
        e.value = x;
        return e;
    }

    friend constexpr Extended operator+(Extended a, Extended b)
    {
        return fromLongDouble(a.value + b.value);
    }
    friend constexpr Extended operator-(Extended a, Extended b)
    {
        return fromLongDouble(a.value - b.value);
    }
    friend constexpr Extended operator*(Extended a, Extended b)
    {
        return fromLongDouble(a.value * b.value);
    }
    friend constexpr Extended operator/(Extended a, Extended b)
    {
        return fromLongDouble(a.value / b.value);
    }
    friend constexpr Extended operator-(Extended a) { return fromLongDouble(-a.value); }

    friend constexpr bool operator==(Extended a, Extended b) { return a.value == b.value; }
    friend constexpr auto operator<=>(Extended a, Extended b) { return a.value <=> b.value; }

    friend Extended trunc(Extended x) { return fromLongDouble(truncated(x.value)); }
    friend Extended fabs(Extended x) { return fromLongDouble(std::fabs(x.value)); }
    friend bool isinf(Extended x) { return std::isinf(x.value); }
    friend bool isnan(Extended x) { return std::isnan(x.value); }

private:
    // std::trunc switches the x87 to truncation and back, which stalls the floating-point unit
    // twice. Rounding to nearest (the default mode, which the engine assumes) needs no switch; one
    // step back toward zero then corrects a magnitude rounded up. Below one the result is a zero
    // of x's sign (x * 0 keeps the sign, and keeps a NaN); from 2^63 on every value is whole.
    static long double truncated(long double x)
    {
        if (!(std::fabs(x) >= 1))
            return x * 0;
        const long double nearest = std::rint(x);
        if (std::fabs(nearest) <= std::fabs(x))
            return nearest;
        // Exact: a whole number below 2^64 in magnitude, one closer to zero.
        return x < 0 ? nearest + 1 : nearest - 1;
    }

    long double value = 0;
};

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
