#pragma once

#include "shared_namespace.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// The engine's texts are Windows-1252 bytes; these two say which character each byte stands for,
// for every front end that turns them into text and back.

// Bytes 128 to 159. The rest of the code page is Latin-1, where byte and code point agree. The
// five bytes the code page leaves undefined (129, 141, 143, 144, 157) stand for the control
// characters of the same number, so that every byte string survives the way there and back.
inline constexpr std::array<char32_t, 32> windows1252From128 { 0x20AC, 0x0081, 0x201A, 0x0192,
    0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178 };

// The character a byte stands for.
//   0xBD -> U+00BD (one half),  0x80 -> U+20AC (euro sign),  0x81 -> U+0081
constexpr char32_t codePointOfAnsi(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? windows1252From128[byte - 0x80] : char32_t(byte);
}

// The byte that stands for a character, or nothing when the code page has none.
//   U+00BE -> 0xBE,  U+20AC -> 0x80,  U+4E94 -> nothing,  U+D800 -> nothing
constexpr std::optional<char> ansiByteOf(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    const auto found = std::find(windows1252From128.begin(), windows1252From128.end(), codePoint);
    if (found == windows1252From128.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (found - windows1252From128.begin()));
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
