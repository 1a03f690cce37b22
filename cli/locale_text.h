#pragma once

#ifndef _WIN32
#include <iconv.h>
#endif

#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The character that begins `text` in the locale's encoding, as mbrtowc reads it (UTF-8 on
// Windows): its length in bytes (a NUL byte is one), or 0 when the bytes begin no character of the
// encoding, and its code point. `state` carries a stateful encoding's shift from call to call.
//   "½ yd" in UTF-8 -> {2, U+00BD},  "\xFF" -> {0, ...},  "" -> {0, ...}
struct LocaleCharacter
{
    std::size_t length;
    char32_t codePoint;
};
LocaleCharacter localeCharacterAt(std::string_view text, std::mbstate_t &state);

// The one place where text in the locale's encoding (what the user types and reads) meets the
// engine's Windows-1252 bytes, and where either becomes the UTF-8 of JSON (but for the engine's
// texts of a conversion, which the JSON writer turns into UTF-8 as it writes them, with the same
// code page and encoder). The locale's encoding comes from iconv, the code page from the engine;
// the locale is whatever setlocale(LC_ALL, "") chose before construction. On Windows text in pipes
// and files is UTF-8 whatever the locale (what is typed at a console and shown there is UTF-16,
// which the console's streams turn into UTF-8).
class LocaleText
{
public:
    LocaleText();
    ~LocaleText();
    LocaleText(const LocaleText &) = delete;
    LocaleText &operator=(const LocaleText &) = delete;

    // The engine's bytes for `text` (engine::typedBytesOf, as in the window), or nothing when
    // `text` is not valid in the locale's encoding. A character Windows-1252 cannot hold becomes
    // '?' (two for a character beyond U+FFFF, as the window's two UTF-16 units), which no reading
    // accepts as a digit; an eighth becomes its three bytes. Plain ASCII comes back as `text`
    // itself, anything else as the converted bytes in `buffer`.
    //   UTF-8 "1½" -> "1\xBD",  "10⅝" -> "10\xE2\x85\x9D",  "五" -> "?",  "\xFF" -> nothing
    std::optional<std::string_view> toAnsi(std::string_view text, std::string &buffer);

    // The engine's bytes in the locale's encoding; what it cannot hold becomes '?'.
    std::string fromAnsi(std::string_view ansi);

    // `text` as UTF-8 into `utf8` (replacing what it held); each byte that is not valid in the
    // locale's encoding becomes U+FFFD.
    void toUtf8(std::string_view text, std::string &utf8);

    // The engine's bytes as UTF-8 into `utf8`, as above. The five bytes Windows-1252 leaves
    // undefined stand for the control characters of the same number, as in the window.
    void ansiToUtf8(std::string_view ansi, std::string &utf8);

    // toUtf8 as a view, without a copy for plain ASCII, which is UTF-8 as it stands: the text
    // itself, or else its conversion in `buffer`.
    std::string_view asUtf8(std::string_view text, std::string &buffer);

private:
    // The code points of `text`; invalid bytes are skipped and reported through `valid`. Valid
    // until the next call: the buffers are kept from call to call, as lines come one by one.
    const std::vector<char32_t> &decode(std::string_view text, bool &valid);

#ifdef _WIN32
    bool asciiAsIs = true;
    bool utf8Locale = true;
#else
    iconv_t fromLocale;
    iconv_t toLocale;
    // Locale encodings that keep ASCII as it is (UTF-8, the ISO 8859 family...) let ASCII text pass
    // without iconv: nearly every length is plain ASCII.
    bool asciiAsIs = false;
    // UTF-8 locales, nearly all of them, are read through the engine's own UTF-8 decoder, as the
    // page's text is; iconv serves the other encodings.
    bool utf8Locale = false;
#endif
    std::vector<char32_t> codePoints;
    std::string ucs4;
};
