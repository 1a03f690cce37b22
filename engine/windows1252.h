#pragma once

#include "shared_namespace.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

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

// The eighths U+215B to U+215E (one, three, five and seven eighths), which phone keyboards offer
// beside the quarters, lie outside the code page, and every byte already stands for a character:
// none is free to stand for one of them. They cross into the engine's bytes as their UTF-8, three
// bytes each: a sequence no one types for a length (in the code page it reads "â…" and one
// more character, what an eighth looks like when UTF-8 is taken for Windows-1252), which the
// reading takes as it takes the quarters' single bytes.
inline constexpr char32_t OneEighth = 0x215B;
inline constexpr int EighthCharacters = 4;

// The bytes of the eighth OneEighth + k (k from 0 to 3): its UTF-8.
//   0 -> "\xE2\x85\x9B" (one eighth),  2 -> "\xE2\x85\x9D" (five eighths)
constexpr std::array<char, 3> eighthBytes(int k)
{
    const char32_t c = OneEighth + static_cast<char32_t>(k);
    return { static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
        static_cast<char>(0x80 | (c & 0x3F)) };
}

// What one typed character becomes in the engine's bytes, the one mapping every front door uses
// for what the user typed: its byte where the code page has one; the three bytes of eighthBytes
// for an eighth; '?' otherwise, which no reading accepts, two of them for a character beyond
// U+FFFF, as it takes two UTF-16 units in a box.
//   U+00BE -> "\xBE",  U+215D -> "\xE2\x85\x9D",  U+2153 (one third) -> "?",  U+1F600 -> "??"
struct TypedBytes
{
    std::array<char, 3> bytes;
    std::size_t size;

    constexpr std::string_view view() const { return { bytes.data(), size }; }
};

constexpr TypedBytes typedBytesOf(char32_t codePoint)
{
    if (const std::optional<char> byte = ansiByteOf(codePoint))
        return { { *byte }, 1 };
    if (codePoint >= OneEighth && codePoint < OneEighth + EighthCharacters)
        return { eighthBytes(static_cast<int>(codePoint - OneEighth)), 3 };
    if (codePoint > 0xFFFF)
        return { { '?', '?' }, 2 };
    return { { '?' }, 1 };
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
