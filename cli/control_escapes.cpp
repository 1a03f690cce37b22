/*
 * Walks the text one locale character at a time, judges each by its decoded code point, and copies
 * or escapes the bytes it came from.
 */
#include "control_escapes.h"

#include "locale_text.h"

#include <cwchar>

namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void appendEscaped(std::string &out, std::string_view bytes)
{
    constexpr char hexDigits[] = "0123456789abcdef";
    for (const char c : bytes) {
        // A plain char may be signed, and a negative value would index outside hexDigits; as
        // unsigned, 0x9B gives 9 and b.
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hexDigits[byte >> 4];
        out += hexDigits[byte & 0xF];
    }
}

} // namespace

void appendWithControlsEscaped(std::string &out, std::string_view text)
{
    std::mbstate_t state {};
    std::size_t i = 0;
    while (i < text.size()) {
        const LocaleCharacter character = localeCharacterAt(text.substr(i), state);
        std::size_t length = character.length;
        bool control = false;
        if (length == 0) {
            // Not a character of the encoding: the byte alone, a control only in the ASCII range.
            length = 1;
            const auto byte = static_cast<unsigned char>(text[i]);
            control = byte < 0x80 && isControl(byte);
        } else {
            control = isControl(character.codePoint);
        }
        const std::string_view bytes = text.substr(i, length);
        // In UTF-8, U+009B is two bytes, so it comes out as \xc2\x9b.
        if (control)
            appendEscaped(out, bytes);
        else
            out.append(bytes);
        // At least 1 even for an undecodable byte, so the loop ends.
        i += length;
    }
}
