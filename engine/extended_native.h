#pragma once

// The native backend of Extended: the processor's own x87 arithmetic on long double.

#include "extended_parts.h"

#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale.h>
#include <optional>
#include <string_view>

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
    // The value nearest a number in C syntax (extended.h)
    static std::optional<Extended> nearest(const char *text);
    // The value nearest a number that Extended::nearest has checked and written without a point
    // (CNumber::plain, in base 10 or 16): glibc's conversion in the C locale, which reads either;
    // on Windows the engine's own in integers (integer_decimal.h), exact where mingw-w64's is not.
    static Extended nearestPlain(const char *plain, int base);
#ifndef _WIN32
    // The C locale, under which the C library's conversions read and write the native backend's
    // decimal texts whatever the program's locale.
    static locale_t cLocale();
#endif

    double roundedToDouble() const { return static_cast<double>(value); }

    // The x87 format in memory: the 64-bit significand (its integer bit included), then the sign
    // and the 15-bit exponent biased by 16383.
    ExtendedParts parts() const noexcept
    {
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::memcpy(&significand, &value, 8);
        std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char *>(&value) + 8, 2);
        const bool negative = (signAndExponent & 0x8000) != 0;
        const int biased = signAndExponent & 0x7fff;
        if (biased == 0x7fff) {
            return { significand << 1 == 0 ? ExtendedParts::Kind::Infinity
                                           : ExtendedParts::Kind::NaN,
                negative, 0, 0 };
        }
        if (biased == 0) {
            if (significand == 0)
                return { ExtendedParts::Kind::Zero, negative, 0, 0 };
            const int shift = std::countl_zero(significand);
            return { ExtendedParts::Kind::Finite, negative, significand << shift,
                MinNormalExtendedExponent - shift };
        }
        return { ExtendedParts::Kind::Finite, negative, significand, biased - 16383 };
    }
    // Parts of a value of the format (as parts() gives them, or fewer significand bits).
    static Extended fromParts(const ExtendedParts &parts) noexcept
    {
        std::uint64_t significand = 0;
        int biased = 0;
        switch (parts.kind) {
        case ExtendedParts::Kind::Zero:
            break;
        case ExtendedParts::Kind::Infinity:
            biased = 0x7fff;
            significand = std::uint64_t { 1 } << 63;
            break;
        case ExtendedParts::Kind::NaN:
            biased = 0x7fff;
            significand = std::uint64_t { 3 } << 62;
            break;
        case ExtendedParts::Kind::Finite:
            significand = parts.significand;
            if (parts.exponent >= MinNormalExtendedExponent)
                biased = static_cast<int>(parts.exponent + 16383);
            else
                significand >>= MinNormalExtendedExponent - parts.exponent;
            break;
        }
        const auto signAndExponent =
            static_cast<std::uint16_t>(biased | (parts.negative ? 0x8000 : 0));
        unsigned char raw[sizeof(long double)] = {};
        std::memcpy(raw, &significand, 8);
        std::memcpy(raw + 8, &signAndExponent, 2);
        Extended e;
        std::memcpy(&e.value, raw, sizeof raw);
        return e;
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

    friend Extended fabs(Extended x) { return fromLongDouble(std::fabs(x.value)); }
    // The backend's own truncation and integer of a whole value, in place of the forms over the
    // parts (extended.h, checked_math.h), which they must equal: the parts pass through memory, and
    // the x87 waits for each such store before it can load the value again (BM_Calculate<native>
    // takes about half as long again with them). The tests set both forms against each other.
    friend Extended trunc(Extended x) { return fromLongDouble(truncated(x.value)); }
    // A whole value within the 32-bit range, checked: a plain fistp then stores it exactly under
    // any rounding mode (the conversion of long double in C++ switches the x87 to truncation and
    // back, and each switch stalls the floating-point unit). Anything else goes to the form over
    // the parts, which raises its error, out of line: the parts are read from the value's bytes in
    // memory, and inlined, that keeps the caller's whole value in memory, stored and loaded again
    // (ten bytes each time, slow on the x87) around every use (BM_Calculate<native> took about a
    // tenth longer).
    std::int32_t wholeToInt32() const
    {
        if (!(value >= -2147483648.0L && value <= 2147483647.0L) || std::rint(value) != value)
            return int32OfWholeOutOfLine(value);
        std::int32_t i;
        asm("fistpl %0" : "=m"(i) : "t"(value) : "st");
        return i;
    }

    friend bool isinf(Extended x) { return std::isinf(x.value); }
    friend bool isnan(Extended x) { return std::isnan(x.value); }

private:
    [[gnu::cold, gnu::noinline]] static std::int32_t int32OfWholeOutOfLine(long double x)
    {
        return int32OfWhole(fromLongDouble(x).parts());
    }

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
