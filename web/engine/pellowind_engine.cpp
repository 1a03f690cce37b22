// The engine's entry for a web page (pellowind-engine.js and .wasm): a few C functions over one
// buffer in the module's memory, so that a call passes numbers and the texts cross as bytes.
// Everything that reads, computes or writes a text happens here, on the engine's side; the
// JavaScript beside it (engine-worker.js) only copies bytes in and out.
//
// The buffer: the caller writes the typed text as UTF-8 at pellowind_buffer(size); every answer is
// written back to the start of the buffer: the number of texts and the length of each in UTF-16
// units, 16 bits each, little-endian, then the texts' UTF-8 bytes one after the other; the call
// returns the number of those bytes. The lengths let the caller decode all the texts at once and
// cut them apart without searching. Nothing else is shared between calls.
//
// What the caller passes is checked, not trusted: a unit it does not know, or a size beyond the
// buffer, is refused with the answer's class name "RangeError" and a message that says why.

#include <engine/conversion.h>
#include <engine/decimal_separator.h>
#include <engine/errors.h>
#include <engine/shop_purchase.h>
#include <engine/utf8.h>
#include <engine/widest_texts.h>
#include <engine/windows1252.h>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Room for any conversion's answer from the start (eight texts of at most 31 characters, each at
// most three bytes of UTF-8), so that the usual call never reallocates.
constexpr std::size_t usualRoom = 1024;
std::vector<unsigned char> buffer(usualRoom);

// The most room kept between calls: a buffer grown for a huge paste is given back once its answer
// has been written (the answer, at the buffer's start, moves into a buffer of the usual room).
constexpr std::size_t keptRoom = 64 * 1024;

void giveBackRoom(std::size_t answerBytes)
{
    if (buffer.capacity() <= keptRoom)
        return;
    std::vector<unsigned char> usual(std::max(usualRoom, answerBytes));
    std::copy_n(buffer.begin(), answerBytes, usual.begin());
    buffer.swap(usual);
}

// The engine's Windows-1252 bytes for the `size` bytes of UTF-8 at the buffer's start, written
// over them (engine::typedBytesOf: each character becomes one byte, two for one of four bytes, or
// its own three for an eighth, so the bytes never overtake the text being read); returns their
// count. A character the code page cannot hold becomes '?' (two for one beyond U+FFFF, as the
// window's two UTF-16 units), which no reading accepts. The caller's encoder gives well-formed
// UTF-8 (a lone surrogate already became U+FFFD); anything else here also becomes '?', one for
// each byte.
std::size_t ansiInPlace(std::size_t size)
{
    unsigned char *const text = buffer.data();
    std::size_t from = 0;
    while (from < size && text[from] < 0x80)
        ++from;
    std::size_t to = from;
    while (from < size) {
        if (text[from] < 0x80) {
            text[to++] = text[from++];
            continue;
        }
        const engine::Utf8Character character = engine::readUtf8(
            std::string_view(reinterpret_cast<const char *>(text + from), size - from));
        from += character.size;
        if (!character.codePoint) {
            text[to++] = '?';
            continue;
        }
        const engine::TypedBytes bytes = engine::typedBytesOf(*character.codePoint);
        for (const char byte : bytes.view())
            text[to++] = static_cast<unsigned char>(byte);
    }
    return to;
}

// An answer written straight into the buffer, as described at the top.
class Answer
{
public:
    // Room for `count` texts of at most `bytes` bytes of UTF-8 in all.
    Answer(std::size_t count, std::size_t bytes)
    {
        const std::size_t room = 2 + 2 * count + bytes;
        if (buffer.size() < room)
            buffer.resize(room);
        put16(buffer.data(), count);
        length = buffer.data() + 2;
        start = length + 2 * count;
        end = start;
    }
    void addAnsi(std::string_view ansi)
    {
        putLength(ansi.size());
        for (const char byte : ansi)
            end = engine::writeUtf8(engine::codePointOfAnsi(static_cast<unsigned char>(byte)), end);
    }
    void addUtf8(std::string_view utf8)
    {
        putLength(engine::utf16Length(utf8));
        for (const char byte : utf8)
            *end++ = static_cast<unsigned char>(byte);
    }
    int written() const { return static_cast<int>(end - start); }
    // The answer's bytes from the buffer's start, its count and lengths included.
    std::size_t size() const { return static_cast<std::size_t>(end - buffer.data()); }

private:
    static void put16(unsigned char *at, std::size_t value)
    {
        if (value > 0xFFFF)
            throw std::length_error("text too long for the entry's answer");
        at[0] = static_cast<unsigned char>(value);
        at[1] = static_cast<unsigned char>(value >> 8);
    }
    void putLength(std::size_t units)
    {
        put16(length, units);
        length += 2;
    }

    unsigned char *length;
    unsigned char *start;
    unsigned char *end;
};

// A refusal of what the caller passed, as an error answer; returns minus its bytes.
int refuse(const std::string &message)
{
    static constexpr std::string_view className = "RangeError";
    Answer answer(2, className.size() + message.size());
    answer.addUtf8(className);
    answer.addUtf8(message);
    return -answer.written();
}

// The separator the page passes (a character of the code page, as separatorFor gave it).
char separatorByte(std::uint32_t codePoint)
{
    return engine::decimalSeparatorFor(static_cast<char32_t>(codePoint));
}

// The Windows-1252 bytes of `size` bytes of UTF-8 at `at` in the buffer, as ansiInPlace makes
// them for a text at the buffer's start.
std::string ansiOf(std::size_t at, std::size_t size)
{
    const std::string utf8(reinterpret_cast<const char *>(buffer.data()) + at, size);
    std::memcpy(buffer.data(), utf8.data(), size);
    return std::string(reinterpret_cast<const char *>(buffer.data()), ansiInPlace(size));
}

// The answer of a shop setting that does not read: three texts, "refused", the field's name and
// what it expects, set apart from an error's two.
int settingRefused(std::string_view field, std::string_view expects)
{
    constexpr std::string_view refused = "refused";
    Answer answer(3, refused.size() + field.size() + expects.size());
    answer.addUtf8(refused);
    answer.addUtf8(field);
    answer.addUtf8(expects);
    return -answer.written();
}

} // namespace

extern "C" {

// Room for `size` bytes of typed text; valid until the next call.
unsigned char *pellowind_buffer(std::size_t size)
{
    if (buffer.size() < size)
        buffer.resize(size);
    return buffer.data();
}

// Converts the `size` bytes of UTF-8 at the buffer, typed into the entry box of `unit` (0 yards, 1
// inches, 2 metres, 3 centimetres), with the decimal separator `separator` (a code point). Gives
// the eight texts in box order (the entry boxes, then the rounded-up ones; the typed box's own
// entry text empty, since the page keeps what was typed) and returns their bytes; or, when the
// engine raises an error, gives seven texts and returns minus their bytes: the error's class name,
// its English message, its cause, then the message and the hint line that says what to do, each
// as its English text (to be translated whole, in the context "ErrorDisplay") and the text for
// its "%1" (error_messages.h).
//   unit 0, "2 3/4", '.' -> 8 texts "", "99", "2.5146099", "251.46099", "2 3/4", "99 ", "2.6",
//                                   "251.5"
//   unit 0, "x", ',' -> -(texts "EConvertError", "Error in FromYards box", "UnreadableEntry",
//                        "Error in %1 box", "FromYards",
//                        "Type a length such as \"%1\", ... in the Yards box.", "2,75")
int pellowind_convert(int unit, std::size_t size, std::uint32_t separator)
{
    if (unit < 0 || unit > 3)
        return refuse("pellowind_convert: unit " + std::to_string(unit)
            + " is none of 0 (yards), 1 (inches), 2 (metres), 3 (centimetres)");
    if (size > buffer.size())
        return refuse("pellowind_convert: " + std::to_string(size)
            + " bytes of text asked for, but the buffer holds " + std::to_string(buffer.size())
            + " (room is made by pellowind_buffer)");
    const auto entryUnit = static_cast<engine::Unit>(unit);
    const char sep = separatorByte(separator);
    const std::string_view typed(reinterpret_cast<const char *>(buffer.data()), ansiInPlace(size));
    int written;
    std::size_t answerBytes;
    try {
        const engine::Conversion conversion = engine::ConvertLength(entryUnit, typed, sep);
        std::size_t bytes = 0;
        conversion.texts.forEach([&bytes](const engine::ShortText &text) { bytes += text.size(); });
        Answer answer(8, 3 * bytes);
        conversion.texts.forEach(
            [&answer](const engine::ShortText &text) { answer.addAnsi(text.view()); });
        written = answer.written();
        answerBytes = answer.size();
    } catch (const engine::Exception &error) {
        const engine::ErrorText message = error.shownMessage();
        const engine::ErrorText hint = error.hint(sep);
        const std::string_view cause = engine::nameOf(error.cause());
        const std::size_t bytes = error.className().size() + error.message().size() + cause.size()
            + message.format.size() + message.argument.size() + hint.format.size()
            + hint.argument.size();
        // The names and the English texts as the sources spell them (the translations' keys),
        // the message and the arguments as the engine's bytes.
        Answer answer(7, 3 * bytes);
        answer.addUtf8(error.className());
        answer.addAnsi(error.message());
        answer.addUtf8(cause);
        answer.addUtf8(message.format);
        answer.addAnsi(message.argument);
        answer.addUtf8(hint.format);
        answer.addAnsi(hint.argument);
        written = -answer.written();
        answerBytes = answer.size();
    }
    giveBackRoom(answerBytes);
    return written;
}

// What to buy for a length where a shop cuts in steps. The buffer holds three texts of UTF-8 one
// after the other: the length typed into the entry box of `unit` (`lengthSize` bytes, as for
// pellowind_convert), the minimum cut typed in `minimumUnit` (`minimumSize`; none when empty) and
// the price of one yard or metre (`priceSize`; none when empty). `step` is the index of the shop's
// step in 1/8, 1/4, 1/2, 1 yd, 1, 10, 25, 50, 100 cm; `minorDigits` the cost's digits, 0 to 3.
// Gives four texts: the length to buy in the step's unit, the count of steps, the step and the
// cost (empty without a price), and returns their bytes. A length that does not convert gives what
// pellowind_convert gives for it; a setting that does not read gives "refused", its field's name
// ("step", "minimum", "price" or "minorDigits") and what it expects; both return minus their bytes.
// A minimum's unit it does not know or texts beyond the buffer are refused as pellowind_convert
// refuses its own ("RangeError").
//   unit 0, "2 3/4", step 6, price "14.99", digits 2 -> 4 texts "2.75", "11", "25 cm", "41.22"
//   unit 2, "1", step 5, minimum "55" in unit 3 -> -(texts "refused", "minimum",
//       "a whole number of steps of 10 cm")
int pellowind_buy(int unit, std::size_t lengthSize, std::size_t minimumSize, std::size_t priceSize,
    std::uint32_t separator, int step, int minimumUnit, int minorDigits)
{
    // Checked as pellowind_convert checks its own: the minimum's unit, and the three texts within
    // the buffer, before any is read.
    if (minimumUnit < 0 || minimumUnit > 3) {
        return refuse("pellowind_buy: minimum unit " + std::to_string(minimumUnit)
            + " is none of 0 (yards), 1 (inches), 2 (metres), 3 (centimetres)");
    }
    if (lengthSize > buffer.size() || minimumSize > buffer.size() - lengthSize
        || priceSize > buffer.size() - lengthSize - minimumSize) {
        return refuse("pellowind_buy: texts of " + std::to_string(lengthSize) + ", "
            + std::to_string(minimumSize) + " and " + std::to_string(priceSize)
            + " bytes asked for, but the buffer holds " + std::to_string(buffer.size())
            + " (room is made by pellowind_buffer)");
    }
    const char sep = separatorByte(separator);
    const std::string typedUtf8(reinterpret_cast<const char *>(buffer.data()), lengthSize);
    const std::string typed = ansiOf(0, lengthSize);
    const std::string minimum = ansiOf(lengthSize, minimumSize);
    const std::string price = ansiOf(lengthSize + minimumSize, priceSize);
    if (step < 0 || static_cast<std::size_t>(step) >= std::size(engine::ShopSteps))
        return settingRefused("step", "one of the shop's nine steps");
    engine::ShopSettings settings { .step = engine::ShopSteps[step] };
    if (minorDigits < 0 || minorDigits > engine::MaxMinorDigits)
        return settingRefused("minorDigits", "0, 1, 2 or 3");
    settings.minorDigits = minorDigits;
    if (!minimum.empty()) {
        const std::optional<std::int64_t> steps = engine::readMinimumSteps(
            settings.step, static_cast<engine::Unit>(minimumUnit), minimum, sep);
        if (!steps) {
            return settingRefused(
                "minimum", "a whole number of steps of " + engine::stepText(settings.step));
        }
        settings.minimumSteps = *steps;
    }
    if (!price.empty()) {
        settings.price = engine::readPrice(price, sep);
        if (!settings.price)
            return settingRefused("price", "a price with up to four decimals");
    }
    // The length converted by pellowind_convert itself, so that one that fails answers exactly as
    // there; then again for the stored lengths, which that answer does not carry. A length that
    // converted lies far below the lengths whose count of steps could fail.
    std::memcpy(buffer.data(), typedUtf8.data(), lengthSize);
    const int converted = pellowind_convert(unit, lengthSize, separator);
    if (converted < 0)
        return converted;
    const engine::Conversion conversion =
        engine::ConvertLength(static_cast<engine::Unit>(unit), typed, sep);
    const engine::Purchase purchase =
        engine::purchaseFor(settings, conversion.yards, conversion.metres, sep);
    const std::string steps = std::to_string(purchase.steps);
    Answer answer(4,
        3 * (purchase.length.size() + purchase.cost.size()) + steps.size() + purchase.step.size());
    answer.addAnsi(purchase.length);
    answer.addUtf8(steps);
    answer.addUtf8(purchase.step);
    answer.addAnsi(purchase.cost);
    return answer.written();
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

// The widest texts a box must hold with `separator` (a code point); returns their bytes.
int pellowind_widest_texts(std::uint32_t separator)
{
    const std::vector<std::string> texts = engine::WidestTexts(separatorByte(separator));
    std::size_t bytes = 0;
    for (const std::string &text : texts)
        bytes += text.size();
    Answer answer(texts.size(), 3 * bytes);
    for (const std::string &text : texts)
        answer.addAnsi(text);
    return answer.written();
}

// The bytes of the module's heap in use: what the benchmark and the tests watch to see that a
// huge entry's room is given back.
std::size_t pellowind_memory_in_use() { return static_cast<std::size_t>(mallinfo().uordblks); }

} // extern "C"
