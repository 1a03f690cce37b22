#include "json_writer.h"

#include <engine/utf8.h>
#include <engine/windows1252.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Which bytes a JSON string cannot hold as they are: the quote, the backslash and the control
// characters (DEL too, so that the output stays plain text).
constexpr std::array<bool, 256> escapedBytes = [] {
    std::array<bool, 256> escaped {};
    for (int byte = 0; byte < 0x20; ++byte)
        escaped[static_cast<std::size_t>(byte)] = true;
    escaped['"'] = escaped['\\'] = escaped[0x7F] = true;
    return escaped;
}();

// Whether an engine's byte stands in a JSON string as it is: plain ASCII, needing no escape.
bool isPlainInJson(char c)
{
    return (c & 0x80) == 0 && !escapedBytes[static_cast<unsigned char>(c)];
}

// The keys of the four texts, ready to write: unit names need no escaping.
constexpr std::string_view textKeys[] = {
    "{\"yards\": ", ", \"inches\": ", ", \"metres\": ", ", \"centimetres\": "
};

// The digits of the largest line number, with a sign.
constexpr std::size_t longestNumber = std::numeric_limits<long long>::digits10 + 2;

// The bytes of one JSON object, written into a buffer and appended to the output in one piece:
// dozens of appends of a few bytes each cost more than making the texts. Each piece checks its
// room first; when the buffer is full (a line of megabytes) what it holds goes out and it starts
// again.
//
// Taken and given back by value, never held by reference, and the pieces of the frame copied
// inline: its place is then kept in a register from piece to piece, where through a reference it
// would be stored and loaded again around every byte written, since a char may alias anything.
// For the same reason what is written out of line (escapes, UTF-8, a full buffer) is a function
// of values that gives the new place back.
class JsonLine
{
public:
    static constexpr std::size_t BufferRoom = 2048;

    JsonLine(std::string &out, char *buffer)
        : out(&out)
        , buffer(buffer)
        , at(buffer)
    {
    }

    // Appends what the buffer holds to the output.
    void finish() const { out->append(buffer, static_cast<std::size_t>(at - buffer)); }

    // A piece of the object's frame, a few bytes: a key, a brace, a comma.
    [[gnu::always_inline]] void put(std::string_view text)
    {
        room(text.size());
        copyShort(at, text.data(), text.size());
        at += text.size();
    }

    [[gnu::always_inline]] void number(long long n)
    {
        room(longestNumber);
        at = std::to_chars(at, at + longestNumber, n).ptr;
    }

    // `value`, UTF-8, in quotes, '"', '\\' and the control characters escaped.
    void string(std::string_view value) { at = quoted(*out, buffer, at, value); }

    // A text that is plain in JSON as it is (a unit's name), in quotes.
    [[gnu::always_inline]] void plain(std::string_view value)
    {
        room(value.size() + 2);
        *at++ = '"';
        copyShort(at, value.data(), value.size());
        at += value.size();
        *at++ = '"';
    }

    // One of the engine's texts, Windows-1252 bytes, in quotes as UTF-8. `plain` says that all of
    // its bytes stand in JSON as they are: it is then copied whole with its room.
    [[gnu::always_inline]] void engineText(const engine::ShortText &value, bool plain)
    {
        if (!plain) {
            at = quotedAnsi(*out, buffer, at, value);
            return;
        }
        room(engine::ShortText::CopyRoom + 2);
        *at++ = '"';
        at = value.copyTo(at);
        *at++ = '"';
    }

private:
    // Makes room for `size` more bytes, `size` at most BufferRoom.
    [[gnu::always_inline]] void room(std::size_t size) { at = room(*out, buffer, at, size); }
    [[gnu::always_inline]] static char *room(
        std::string &out, char *buffer, char *at, std::size_t size)
    {
        if (size > static_cast<std::size_t>(buffer + BufferRoom - at))
            return flush(out, buffer, at);
        return at;
    }

    // Appends the buffer's bytes up to `at` to `out` and gives the buffer's start.
    [[gnu::noinline]] static char *flush(std::string &out, char *buffer, char *at)
    {
        out.append(buffer, static_cast<std::size_t>(at - buffer));
        return buffer;
    }

    // What string() writes, from `at`; gives the place after it.
    [[gnu::noinline]] static char *quoted(
        std::string &out, char *buffer, char *at, std::string_view value)
    {
        at = room(out, buffer, at, 1);
        *at++ = '"';
        const bool plain = std::none_of(value.begin(), value.end(),
            [](char c) { return escapedBytes[static_cast<unsigned char>(c)]; });
        if (!plain) {
            for (const char c : value)
                at = escaped(out, buffer, at, c);
        } else if (value.size() <= BufferRoom) {
            at = room(out, buffer, at, value.size());
            copyShort(at, value.data(), value.size());
            at += value.size();
        } else {
            at = flush(out, buffer, at);
            out.append(value);
        }
        at = room(out, buffer, at, 1);
        *at++ = '"';
        return at;
    }

    // What engineText() writes of a text that is not plain, from `at`; gives the place after it.
    [[gnu::noinline]] static char *quotedAnsi(
        std::string &out, char *buffer, char *at, const engine::ShortText &value)
    {
        at = room(out, buffer, at, 1);
        *at++ = '"';
        for (const char c : value.view()) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                at = escaped(out, buffer, at, c);
            } else {
                at = room(out, buffer, at, 4);
                at = engine::writeUtf8(engine::codePointOfAnsi(byte), at);
            }
        }
        at = room(out, buffer, at, 1);
        *at++ = '"';
        return at;
    }

    // `c`, an ASCII byte, escaped where JSON needs it ("\u001f" the longest).
    static char *escaped(std::string &out, char *buffer, char *at, char c)
    {
        static constexpr char hex[] = "0123456789abcdef";
        at = room(out, buffer, at, 6);
        const auto byte = static_cast<unsigned char>(c);
        if (!escapedBytes[byte]) {
            *at++ = c;
        } else if (byte == '"' || byte == '\\') {
            *at++ = '\\';
            *at++ = c;
        } else {
            std::memcpy(at, "\\u00", 4);
            at += 4;
            *at++ = hex[byte >> 4];
            *at++ = hex[byte & 0xF];
        }
        return at;
    }

    // Copies of up to 32 bytes as two overlapping fixed-size copies, which the compiler makes
    // inline; longer ones by memcpy.
    [[gnu::always_inline]] static void copyShort(char *to, const char *from, std::size_t size)
    {
        if (size >= 16) {
            if (size > 32) {
                std::memcpy(to, from, size);
                return;
            }
            std::memcpy(to, from, 16);
            std::memcpy(to + size - 16, from + size - 16, 16);
        } else if (size >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + size - 4, from + size - 4, 4);
        } else if (size > 0) {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
    }

    std::string *out;
    char *buffer;
    char *at;
};

// Appends what `write` writes to a JsonLine. `write` takes the JsonLine by value and gives it
// back (see JsonLine).
template <typename Write> void appendObject(std::string &out, Write write)
{
    char buffer[JsonLine::BufferRoom];
    write(JsonLine(out, buffer)).finish();
}

// The pieces every object begins with. Inline into each object, so that a JsonLine's place stays
// in a register from piece to piece.
[[gnu::always_inline]] inline void lineAndInput(
    JsonLine &json, long long line, std::string_view input)
{
    json.put("{");
    if (line > 0) {
        json.put("\"line\": ");
        json.number(line);
        json.put(", ");
    }
    json.put("\"input\": ");
    json.string(input);
}

// The text of `unit` under its key.
[[gnu::always_inline]] inline void text(
    JsonLine &json, const ConversionTexts &values, Unit unit, bool rounded, bool plain)
{
    json.put(textKeys[static_cast<std::size_t>(unit)]);
    json.engineText(rounded ? values.rounded(unit) : values.entry(unit), plain);
}

// The entry boxes' texts or the rounded-up ones. Unit by unit as written out, not a loop, so that
// the length of each key is a constant where it is copied.
[[gnu::always_inline]] inline void texts(
    JsonLine &json, const ConversionTexts &values, bool rounded, bool plain)
{
    static_assert(std::size(allUnits) == 4);
    text(json, values, allUnits[0], rounded, plain);
    text(json, values, allUnits[1], rounded, plain);
    text(json, values, allUnits[2], rounded, plain);
    text(json, values, allUnits[3], rounded, plain);
    json.put("}");
}

} // namespace

void appendJsonConversion(std::string &out, long long line, std::string_view input, Unit unit,
    const ConversionTexts &texts, char separator)
{
    // The engine writes its texts in ASCII but for the decimal separator.
    const bool plain = isPlainInJson(separator);
    appendObject(out, [&](JsonLine json) {
        lineAndInput(json, line, input);
        json.put(", \"unit\": ");
        json.plain(unitName(unit));
        json.put(", \"exact\": ");
        ::texts(json, texts, false, plain);
        json.put(", \"rounded_up\": ");
        ::texts(json, texts, true, plain);
        json.put("}\n");
        return json;
    });
}

void appendJsonPurchase(std::string &out, const Utf8Purchase &purchase)
{
    // Inside the object just written, before its closing brace and its line end.
    constexpr std::string_view objectEnd = "}\n";
    if (!std::string_view(out).ends_with(objectEnd))
        throw std::logic_error("appendJsonPurchase: no object to add to");
    out.resize(out.size() - objectEnd.size());
    appendObject(out, [&](JsonLine json) {
        json.put(", \"buy\": {\"length\": ");
        json.string(purchase.length);
        json.put(", \"unit\": ");
        json.plain(unitName(purchase.unit));
        json.put(", \"steps\": ");
        json.number(purchase.steps);
        json.put(", \"step\": ");
        json.string(purchase.step);
        if (purchase.priced) {
            json.put(", \"cost\": ");
            json.string(purchase.cost);
        }
        json.put("}}\n");
        return json;
    });
}

void appendJsonError(std::string &out, long long line, std::string_view input,
    std::string_view message, std::string_view errorClass)
{
    appendObject(out, [&](JsonLine json) {
        lineAndInput(json, line, input);
        json.put(", \"error\": ");
        json.string(message);
        json.put(", \"class\": ");
        json.string(errorClass);
        json.put("}\n");
        return json;
    });
}
