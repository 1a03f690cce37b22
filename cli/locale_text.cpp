/*
 * Converts between the locale's encoding, the engine's Windows-1252 bytes and UTF-8, with code
 * points as the step between. Outside Windows the constructor takes the codeset from the current
 * locale, so setlocale has to come before it, and works out which shortcuts hold. Text in the
 * locale's encoding that cannot pass unchanged goes through decode(), whose result stays in
 * members that the next call overwrites; one object therefore cannot serve two threads at once.
 */
#include "locale_text.h"

#include <engine/utf8.h>
#include <engine/windows1252.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <stdexcept>
#ifndef _WIN32
#include <langinfo.h>
#endif

namespace {

// Code points travel between iconv and us as UCS-4 in a fixed byte order, which glibc converts
// to and from UTF-8 without loading a module.
constexpr const char *CodePoints = "UCS-4LE";
constexpr char32_t Replacement = 0xFFFD;
constexpr char unrepresentable = '?';

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

#ifndef _WIN32
iconv_t openConversion(const char *to, const char *from)
{
    const iconv_t conversion = iconv_open(to, from);
    // iconv_open reports failure as (iconv_t)-1, not null. Throwing here means that a descriptor
    // that gets stored can be passed to iconv and iconv_close.
    if (conversion == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
    return conversion;
}
#endif

void appendUtf8(std::string &utf8, char32_t c)
{
    char bytes[4];
    utf8.append(bytes, engine::writeUtf8(c, bytes));
}

#ifndef _WIN32
char32_t codePointAt(const unsigned char *bytes)
{
    // The lowest byte comes first, as in UCS-4LE: BD 00 00 00 gives U+00BD.
    return static_cast<char32_t>(bytes[0]) | static_cast<char32_t>(bytes[1]) << 8
        | static_cast<char32_t>(bytes[2]) << 16 | static_cast<char32_t>(bytes[3]) << 24;
}
#endif

} // namespace

#ifdef _WIN32

LocaleCharacter localeCharacterAt(std::string_view text, std::mbstate_t &)
{
    if (text.empty())
        return { 0, 0 };
    const engine::Utf8Character character = engine::readUtf8(text);
    return { character.codePoint ? character.size : 0, character.codePoint.value_or(0) };
}

LocaleText::LocaleText() = default;

LocaleText::~LocaleText() = default;

#else

LocaleCharacter localeCharacterAt(std::string_view text, std::mbstate_t &state)
{
    wchar_t character = 0;
    const std::size_t length = std::mbrtowc(&character, text.data(), text.size(), &state);
    // mbrtowc returns 0 for a NUL, which a caller would take for an invalid byte; a length of 1
    // lets it step over the NUL.
    if (length == 0 && !text.empty())
        return { 1, 0 }; // a NUL byte
    // Empty text ends here too, as mbrtowc gives (size_t)-2 when it has no bytes to read.
    if (length > text.size()) {
        // (size_t)-1 and -2: no character, and the shift state is undefined after it.
        state = {};
        return { 0, 0 };
    }
    return { length, static_cast<char32_t>(character) };
}

LocaleText::LocaleText()
{
    const char *codeset = nl_langinfo(CODESET);
    utf8Locale = std::strcmp(codeset, "UTF-8") == 0;
    fromLocale = openConversion(CodePoints, codeset);
    try {
        toLocale = openConversion(codeset, CodePoints);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        iconv_close(fromLocale);
        throw;
    }

    // Decodes all 128 ASCII bytes and compares them with themselves. One that is invalid or
    // becomes another character turns the shortcut off, and ASCII text then goes through the
    // conversions as well. This needs `fromLocale` open and `utf8Locale` set, since decode() uses
    // both.
    std::string ascii;
    for (int c = 0; c < 0x80; ++c)
        ascii.push_back(static_cast<char>(c));
    bool valid = true;
    const std::vector<char32_t> decoded = decode(ascii, valid);
    asciiAsIs = valid && std::equal(decoded.begin(), decoded.end(), ascii.begin(), ascii.end());
}

LocaleText::~LocaleText()
{
    iconv_close(fromLocale);
    iconv_close(toLocale);
}

#endif

const std::vector<char32_t> &LocaleText::decode(std::string_view text, bool &valid)
{
    codePoints.clear();
    valid = true;
    if (utf8Locale) {
        while (!text.empty()) {
            const engine::Utf8Character character = engine::readUtf8(text);
            valid = valid && character.codePoint;
            codePoints.push_back(character.codePoint.value_or(Replacement));
            text.remove_prefix(character.size);
        }
        return codePoints;
    }
#ifndef _WIN32
    std::string &out = ucs4;
    // Room for one code point per input byte and one more: 3 bytes of text get 16 bytes.
    out.resize(4 * text.size() + 4);
    char *in = const_cast<char *>(text.data()); // iconv's signature; it does not write there
    std::size_t inLeft = text.size();
    // The descriptor is reused, so a shift state left by an earlier text has to be cleared before
    // this one.
    iconv(fromLocale, nullptr, nullptr, nullptr, nullptr);
    while (true) {
        char *outPointer = out.data();
        std::size_t outLeft = out.size();
        const std::size_t result = iconv(fromLocale, &in, &inLeft, &outPointer, &outLeft);
        const auto *bytes = reinterpret_cast<const unsigned char *>(out.data());
        // What was converted before iconv stopped is kept, also when it stopped at a bad byte.
        // Each round writes from the start of `out` again, so only this round's code points are
        // added.
        for (std::size_t i = 0; i + 4 <= out.size() - outLeft; i += 4)
            codePoints.push_back(codePointAt(bytes + i));
        if (result != std::size_t(-1) || inLeft == 0)
            break;
        // An invalid or unfinished sequence: skip one byte and go on after it.
        valid = false;
        codePoints.push_back(Replacement);
        // If FF is invalid in the encoding, "1\xFF" followed by "2" gives '1', U+FFFD, '2' with
        // `valid` false: the text after a bad byte is still read.
        ++in;
        --inLeft;
        iconv(fromLocale, nullptr, nullptr, nullptr, nullptr);
    }
#endif
    return codePoints;
}

std::optional<std::string_view> LocaleText::toAnsi(std::string_view text, std::string &buffer)
{
    if (asciiAsIs && isAscii(text))
        return text;
    bool valid = true;
    const std::vector<char32_t> &decoded = decode(text, valid);
    // Returns before `buffer` is cleared, so on failure it still holds its earlier content.
    if (!valid)
        return std::nullopt;
    buffer.clear();
    for (const char32_t c : decoded)
        buffer.append(engine::typedBytesOf(c).view());
    return buffer;
}

std::string LocaleText::fromAnsi(std::string_view ansi)
{
    if (asciiAsIs && isAscii(ansi))
        return std::string(ansi);
    if (utf8Locale) {
        std::string text;
        ansiToUtf8(ansi, text);
        return text;
    }
    std::string text;
#ifndef _WIN32
    // Byte by byte, so that a character the locale lacks costs one '?' and its neighbours are
    // still converted.
    for (const char byte : ansi) {
        const char32_t c = engine::codePointOfAnsi(static_cast<unsigned char>(byte));
        unsigned char in[4] = { static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
            static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 24) };
        char out[16];
        char *inPointer = reinterpret_cast<char *>(in);
        char *outPointer = out;
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof out;
        iconv(toLocale, nullptr, nullptr, nullptr, nullptr);
        if (iconv(toLocale, &inPointer, &inLeft, &outPointer, &outLeft) == std::size_t(-1))
            text.push_back(unrepresentable);
        else
            text.append(out, sizeof out - outLeft);
    }
#endif
    return text;
}

void LocaleText::toUtf8(std::string_view text, std::string &utf8)
{
    if (asciiAsIs && isAscii(text)) {
        utf8.assign(text);
        return;
    }
    bool valid = true;
    utf8.clear();
    // `valid` is not looked at: decode() has already put U+FFFD where bytes were bad. `text` must
    // not point into `utf8`, which is emptied before the text is read.
    for (const char32_t c : decode(text, valid))
        appendUtf8(utf8, c);
}

void LocaleText::ansiToUtf8(std::string_view ansi, std::string &utf8)
{
    // No test of asciiAsIs here, as the locale plays no part: Windows-1252 and UTF-8 share the
    // ASCII bytes. Beyond them one byte becomes several, such as BD to C2 BD.
    if (isAscii(ansi)) {
        utf8.assign(ansi);
        return;
    }
    utf8.clear();
    for (const char byte : ansi)
        appendUtf8(utf8, engine::codePointOfAnsi(static_cast<unsigned char>(byte)));
}

std::string_view LocaleText::asUtf8(std::string_view text, std::string &buffer)
{
    // The view returned points into the caller's text or into `buffer`, so both have to outlive it
    // and stay unchanged while it is used.
    if (asciiAsIs && isAscii(text))
        return text;
    toUtf8(text, buffer);
    return buffer;
}
