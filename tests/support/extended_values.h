#pragma once

#include <engine/extended.h>

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace testing_support {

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
