// The engine's entry for a web page (pellowind-engine.js and .wasm): a few C functions over one
// buffer in the module's memory, so that a call passes numbers and the texts cross as bytes.
// Everything that reads, computes or writes a text happens here, on the engine's side; the
// JavaScript beside it (engine-worker.js) only copies bytes in and out.
//
// The buffer: the caller writes the typed text as UTF-8 at pellowind_buffer(size); every answer is
// written back to the start of the buffer as UTF-8 texts, each ended by a zero byte, and the call
// returns the number of bytes written. Nothing else is shared between calls.

#include <engine/conversion.h>
#include <engine/decimal_separator.h>
#include <engine/errors.h>
#include <engine/widest_texts.h>
#include <engine/windows1252.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<char> buffer(256);

// The engine's Windows-1252 bytes for UTF-8 text, as the window makes them from what is typed: a
// character the code page cannot hold becomes '?' (two for one beyond U+FFFF, as the window's two
// UTF-16 units), which no reading accepts. The caller's encoder gives well-formed UTF-8 (a lone
// surrogate already became U+FFFD); anything else here also becomes '?'.
std::string ansiFromUtf8(std::string_view utf8)
{
    std::string ansi;
    ansi.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            ansi.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = lead & (0x7F >> length);
        bool wellFormed = length > 1 && i + length <= utf8.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        if (!wellFormed) {
            ansi.push_back('?');
            ++i;
            continue;
        }
        i += length;
        if (const std::optional<char> byte = engine::ansiByteOf(c))
            ansi.push_back(*byte);
        else
            ansi.append(c > 0xFFFF ? 2 : 1, '?');
    }
    return ansi;
}

// An answer being made; its room is kept from call to call.
class Answer
{
public:
    Answer() { text.clear(); }
    void addAnsi(std::string_view ansi)
    {
        for (const char byte : ansi)
            addCodePoint(engine::codePointOfAnsi(static_cast<unsigned char>(byte)));
        text.push_back('\0');
    }
    void addUtf8(std::string_view utf8)
    {
        text.append(utf8);
        text.push_back('\0');
    }
    // Copies the answer to the buffer; returns its length.
    int written()
    {
        if (buffer.size() < text.size())
            buffer.resize(text.size());
        text.copy(buffer.data(), text.size());
        return static_cast<int>(text.size());
    }

private:
    void addCodePoint(char32_t c)
    {
        if (c < 0x80) {
            text.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            text.push_back(static_cast<char>(0xC0 | c >> 6));
            text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // Every character of the code page lies in the Basic Multilingual Plane.
            text.push_back(static_cast<char>(0xE0 | c >> 12));
            text.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }

    static inline std::string text;
};

// The separator the page passes (a character of the code page, as separatorFor gave it).
char separatorByte(std::uint32_t codePoint)
{
    return engine::decimalSeparatorFor(static_cast<char32_t>(codePoint));
}

} // namespace

extern "C" {

// Room for `size` bytes of typed text; valid until the next call.
char *pellowind_buffer(std::size_t size)
{
    if (buffer.size() < size)
        buffer.resize(size);
    return buffer.data();
}

// Converts the `size` bytes of UTF-8 at the buffer, typed into the entry box of `unit` (0 yards, 1
// inches, 2 metres, 3 centimetres), with the decimal separator `separator` (a code point). Gives
// the eight texts in box order (the entry boxes, then the rounded-up ones; the typed box's own
// entry text empty, since the page keeps what was typed) and returns the length; or, when the
// engine raises an error, gives its class name and its message and returns minus the length.
//   unit 0, "2 3/4", '.' -> 8 texts "", "99", "2.5146099", "251.46099", "2 3/4", "99 ", "2.6",
//                                   "251.5"
//   unit 0, "x", '.' -> -(texts "EConvertError", "Error in FromYards box")
int pellowind_convert(int unit, std::size_t size, std::uint32_t separator)
{
    const auto entryUnit = static_cast<engine::Unit>(unit);
    const char sep = separatorByte(separator);
    const std::string typed = ansiFromUtf8({ buffer.data(), size });
    Answer answer;
    try {
        const engine::Conversion conversion = engine::ConvertLength(entryUnit, typed, sep);
        conversion.texts.forEach(
            [&answer](const engine::ShortText &text) { answer.addAnsi(text.view()); });
        return answer.written();
    } catch (const engine::Exception &error) {
        answer.addUtf8(error.className());
        answer.addUtf8(error.message());
        return -answer.written();
    }
}

// The engine's separator for a locale whose decimal part starts with `codePoint` (or has none:
// -1), as a code point: 0x2C for U+002C, 0x2E for U+066B.
std::int32_t pellowind_separator_for(std::int32_t codePoint)
{
    const std::optional<char32_t> first =
        codePoint < 0 ? std::nullopt : std::optional<char32_t>(static_cast<char32_t>(codePoint));
    return static_cast<std::int32_t>(
        engine::codePointOfAnsi(static_cast<unsigned char>(engine::decimalSeparatorFor(first))));
}

// The widest texts a box must hold with `separator` (a code point), each ended by a zero byte;
// returns the length.
int pellowind_widest_texts(std::uint32_t separator)
{
    Answer answer;
    for (const std::string &text : engine::WidestTexts(separatorByte(separator)))
        answer.addAnsi(text);
    return answer.written();
}

} // extern "C"
