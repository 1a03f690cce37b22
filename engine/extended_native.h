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
    std::int32_t toInt32() const { return static_cast<std::int32_t>(value); }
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

    friend Extended trunc(Extended x) { return fromLongDouble(std::trunc(x.value)); }
    friend Extended fabs(Extended x) { return fromLongDouble(std::fabs(x.value)); }
    friend bool isinf(Extended x) { return std::isinf(x.value); }
    friend bool isnan(Extended x) { return std::isnan(x.value); }

private:
    long double value = 0;
};

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
