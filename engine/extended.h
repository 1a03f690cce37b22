#pragma once

// Every length is held and computed in the x87 80-bit extended format: a 64-bit significand, a
// 15-bit exponent, denormals, rounding to nearest with ties to even, overflow to infinity. Every
// text the program shows must match that format bit for bit, on every processor. Two backends give
// `Extended` those semantics, chosen when the project is configured (PELLOWIND_EXTENDED):
//   native - long double, where it is that format (x86 and x86-64);
//   mpfr   - GNU MPFR at precision 64 within the format's exponent range, anywhere else.
// Each backend gives what differs between them and nothing more, the concept ExtendedNumber below,
// which the compiler checks on each: correctly rounded arithmetic, comparison, exact conversion to
// and from the parts every backend shares (ExtendedParts), and a decimal conversion each way
// through a library (C syntax in: glibc's strtold_l or MPFR's mpfr_strtofr; digits out, in
// decimal_digits_*.cpp: glibc's printf or MPFR's mpfr_get_str). What is written over the parts
// (truncation, the integer of a whole value, the reading of C syntax) is written once, here and in
// extended_parts.h; the native backend's own truncation and integer are faster, and are used in
// their place there. Beyond it, longDouble() (native) and mpfrValue() (MPFR) serve that backend's
// own files only.
//
// The engine assumes the default floating-point environment, which our programs never change:
// rounding to nearest, and on x87 the precision control at 64 bits (the native backend computes
// in it; a caller that sets another rounding mode or precision gets other results). The MPFR
// backend reads none of it, and leaves MPFR's per-thread exponent range as it found it.
//
// The engine's code lies in an inline namespace named after the backend (engine::native,
// engine::mpfr), opened and closed by the two macros below, so that both backends can be linked
// into one program (the comparisons of one against the other) without a clash, and a program built
// against one backend cannot link with the other. box.h and errors.h, the same for both, stay in
// engine itself.
#if defined(PELLOWIND_EXTENDED_NATIVE)
#define PELLOWIND_BACKEND_NAMESPACE_BEGIN inline namespace native {
#define PELLOWIND_BACKEND_NAMESPACE_END }
#include "extended_native.h"
#elif defined(PELLOWIND_EXTENDED_MPFR)
#define PELLOWIND_BACKEND_NAMESPACE_BEGIN inline namespace mpfr {
#define PELLOWIND_BACKEND_NAMESPACE_END }
#include "extended_mpfr.h"
#else
#error "Link pellowind::engine: it chooses the backend of Extended (PELLOWIND_EXTENDED)"
#endif

#include "extended_parts.h"

#include <concepts>
#include <cstdint>
#include <optional>

namespace engine {

// All six comparisons of an E with a T, each giving a bool.
template <typename E, typename T>
concept ComparesWith = requires(const E a, const T t)
{
    requires std::same_as<decltype(a == t), bool> && std::same_as<decltype(a != t), bool>;
    requires std::same_as<decltype(a < t), bool> && std::same_as<decltype(a <= t), bool>;
    requires std::same_as<decltype(a > t), bool> && std::same_as<decltype(a >= t), bool>;
};

// What the engine's code may do with its number type, each operation with the type it gives:
// construction from double and from 32-bit integers (exact), + - * / (each rounded once, to
// nearest), unary minus and fabs (exact, a NaN's sign included), comparisons (false for a NaN, as
// in IEEE), isinf and isnan, and:
//   E::nearestQuotient(n, d)  the value nearest n/d, for 64-bit integers n and d != 0
//   E::nearest(text)          the value nearest a decimal or hexadecimal number in C syntax
//                             ("25e-3", "0x1.8p3", "-inf"); nothing unless the whole text is one.
//                             Declared by each backend, defined once (extended.cpp)
//   E::nearestPlain(text, b)  the value nearest a number as CNumber::plain gives it, in base b
//                             (10 or 16): the backend's library conversion, which Extended::nearest
//                             (below, the same for both) calls after checking the syntax
//   x.roundedToDouble()       x rounded to the nearest double; beyond its range, infinity
//   x.parts(), E::fromParts(p) x taken apart exactly, and a value of the format put together
//   E::Calculation            held around a run of operations during which no other code doing
//                             arithmetic of the same kind runs (the engine's own, the boxes'), so
//                             that a backend can set what it needs once for the whole run
// The forms with a 32-bit integer (x * 10, x < 0) are named apart: one backend has them of its
// own and the other reaches them by conversion, and both must accept them.
template <typename E>
concept ExtendedNumber = requires(
    const E a, const E b, std::int32_t i, std::int64_t n, const char *text)
{
    requires std::copyable<E> && std::default_initializable<E>;
    requires std::convertible_to<double, E> && std::convertible_to<std::int32_t, E>;
    requires std::same_as<decltype(a + b), E>;
    requires std::same_as<decltype(a - b), E>;
    requires std::same_as<decltype(a * b), E>;
    requires std::same_as<decltype(a / b), E>;
    requires std::same_as<decltype(-a), E>;
    requires std::same_as<decltype(trunc(a)), E>;
    requires std::same_as<decltype(a * i), E>;
    requires ComparesWith<E, E> && ComparesWith<E, std::int32_t>;
    requires std::same_as<decltype(fabs(a)), E>;
    requires std::same_as<decltype(isinf(a)), bool>;
    requires std::same_as<decltype(isnan(a)), bool>;
    requires std::same_as<decltype(E::nearestQuotient(n, n)), E>;
    requires std::same_as<decltype(E::nearest(text)), std::optional<E>>;
    requires std::same_as<decltype(E::nearestPlain(text, i)), E>;
    requires std::same_as<decltype(a.roundedToDouble()), double>;
    requires std::same_as<decltype(a.parts()), ExtendedParts>;
    requires std::same_as<decltype(E::fromParts(a.parts())), E>;
    requires std::default_initializable<typename E::Calculation>;
};

PELLOWIND_BACKEND_NAMESPACE_BEGIN
// x cut toward zero over the parts: 2.9 -> 2, -0.5 -> -0, a NaN or an infinity as it is. The
// native backend has a faster trunc of its own, tested against this one.
inline Extended truncByParts(const Extended &x)
{
    return Extended::fromParts(truncatedParts(x.parts()));
}
#if !defined(PELLOWIND_EXTENDED_NATIVE)
inline Extended trunc(const Extended &x) { return truncByParts(x); }
#endif

static_assert(
    ExtendedNumber<Extended>, "this backend of Extended lacks an operation of the contract");

PELLOWIND_BACKEND_NAMESPACE_END

} // namespace engine
