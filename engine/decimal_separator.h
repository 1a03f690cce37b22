#pragma once

#include "shared_namespace.h"
#include "windows1252.h"

#include <optional>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// The decimal separator both front doors give the engine, from the first character of the
// locale's decimal point (as a code point; nothing when the locale gives none): that character's
// Windows-1252 byte, or '.' when the code page cannot hold it, since the engine reads and writes
// single bytes.
//   U+002E -> '.',  U+002C -> ',',  U+066B (ps_AF's Arabic decimal point) -> '.',  nothing -> '.'
constexpr char decimalSeparatorFor(std::optional<char32_t> firstCharacter)
{
    if (!firstCharacter || *firstCharacter == 0)
        return '.';
    return ansiByteOf(*firstCharacter).value_or('.');
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
