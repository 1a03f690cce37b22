#pragma once

#include "shared_namespace.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// UTF-8, the encoding the front ends take text in and give it out in, beside the engine's own
// Windows-1252 (windows1252.h): one encoder and one decoder, so that every front end writes and
// reads a character alike.

// Writes the UTF-8 bytes of `codePoint` (a Unicode scalar value) at `out`, which has room for
// four, and returns the place after them. Bytes are char or unsigned char.
//   U+0031 -> 31,  U+00BD -> C2 BD,  U+20AC -> E2 82 AC,  U+1F600 -> F0 9F 98 80
template <typename Byte> constexpr Byte *writeUtf8(char32_t codePoint, Byte *out)
{
    static_assert(sizeof(Byte) == 1);
    const char32_t c = codePoint;
    if (c < 0x80) {
        *out++ = static_cast<Byte>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<Byte>(0xC0 | c >> 6);
        *out++ = static_cast<Byte>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<Byte>(0xE0 | c >> 12);
        *out++ = static_cast<Byte>(0x80 | (c >> 6 & 0x3F));
        *out++ = static_cast<Byte>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<Byte>(0xF0 | c >> 18);
        *out++ = static_cast<Byte>(0x80 | (c >> 12 & 0x3F));
        *out++ = static_cast<Byte>(0x80 | (c >> 6 & 0x3F));
        *out++ = static_cast<Byte>(0x80 | (c & 0x3F));
    }
    return out;
}

// What the bytes at the start of a text begin with: a character and the number of its bytes, or,
// when they begin no well-formed UTF-8 character, no character and one byte, so that a reader
// skips that byte and goes on after it. Well-formed is as Unicode has it: the shortest form only,
// no surrogates, nothing beyond U+10FFFF; so each byte of an overlong form, an encoded surrogate,
// a form beyond U+10FFFF or a cut-off sequence is skipped alone.
struct Utf8Character
{
    std::optional<char32_t> codePoint;
    std::size_t size;
};

// The character at the start of `text`, which must not be empty.
//   "1½" -> U+0031, 1 byte;  "½" (C2 BD) -> U+00BD, 2 bytes;  F0 9F 98 80 -> U+1F600, 4 bytes
//   C0 80 (overlong) -> none, 1 byte;  ED A0 80 (a surrogate) -> none, 1 byte;  BD -> none, 1 byte
constexpr Utf8Character readUtf8(std::string_view text)
{
    const auto byteAt = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80)
        return { lead, 1 };
    std::size_t size = 0;
    // The range of the second byte, which alone rules out overlong forms, surrogates and what
    // lies beyond U+10FFFF; every later byte is any continuation byte.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return { std::nullopt, 1 };
    }
    if (text.size() < size || byteAt(1) < low || byteAt(1) > high)
        return { std::nullopt, 1 };
    char32_t c = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byteAt(i) & 0xC0) != 0x80)
            return { std::nullopt, 1 };
        c = c << 6 | (byteAt(i) & 0x3F);
    }
    return { c, size };
}

// The UTF-16 units of well-formed UTF-8: one for each character, two for one of four bytes.
//   "1½" -> 2,  "€" -> 1,  "😀" (four bytes) -> 2
constexpr std::size_t utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    for (const char byte : utf8) {
        const auto b = static_cast<unsigned char>(byte);
        units += (b & 0xC0) != 0x80;
        units += b >= 0xF0;
    }
    return units;
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
