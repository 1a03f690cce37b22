#include "json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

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

// The keys of the four texts, ready to write: unit names need no escaping.
constexpr std::string_view textKeys[] = {
    "{\"yards\": ", ", \"inches\": ", ", \"metres\": ", ", \"centimetres\": "
};

// The digits of the largest line number, with a sign.
constexpr std::size_t longestNumber = std::numeric_limits<long long>::digits10 + 2;

// One JSON object written into a buffer, with copies inline: its pieces are a few bytes each, too
// short to be worth a call. The buffer's room is what a RoomCount of the same pieces gives.
class JsonLine
{
public:
    explicit JsonLine(char *buffer)
        : at(buffer)
    {
    }

    const char *end() const { return at; }

    void put(std::string_view text)
    {
        copyShort(at, text.data(), text.size());
        at += text.size();
    }

    void number(long long n) { at = std::to_chars(at, at + longestNumber, n).ptr; }

    // `value` in quotes, '"', '\\' and the control characters escaped.
    void string(std::string_view value)
    {
        *at++ = '"';
        const bool plain = std::none_of(value.begin(), value.end(),
            [](char c) { return escapedBytes[static_cast<unsigned char>(c)]; });
        if (plain) {
            put(value);
        } else {
            for (const char c : value)
                escaped(c);
        }
        *at++ = '"';
    }

    // A text that is plain in JSON as it is (a unit's name), in quotes.
    void plain(std::string_view value)
    {
        *at++ = '"';
        put(value);
        *at++ = '"';
    }

    // An engine's text that is plain in JSON as it is, copied whole with its room.
    void plainString(const engine::ShortText &value)
    {
        *at++ = '"';
        at = value.copyTo(at);
        *at++ = '"';
    }

private:
    void escaped(char c)
    {
        static constexpr char hex[] = "0123456789abcdef";
        const auto byte = static_cast<unsigned char>(c);
        if (!escapedBytes[byte]) {
            *at++ = c;
        } else if (byte == '"' || byte == '\\') {
            *at++ = '\\';
            *at++ = c;
        } else {
            put("\\u00");
            *at++ = hex[byte >> 4];
            *at++ = hex[byte & 0xF];
        }
    }

    // Copies of up to 32 bytes as two overlapping fixed-size copies, which the compiler makes
    // inline; longer ones by memcpy.
    static void copyShort(char *to, const char *from, std::size_t size)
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

    char *at;
};

// The room that the same calls on a JsonLine take at most.
class RoomCount
{
public:
    constexpr std::size_t room() const { return count; }

    // Six bytes for one ("\u001f"), and the quotes.
    static constexpr std::size_t stringRoom(std::size_t size) { return 6 * size + 2; }

    constexpr void put(std::string_view text) { count += text.size(); }
    constexpr void number(long long) { count += longestNumber; }
    constexpr void string(std::string_view value) { count += stringRoom(value.size()); }
    constexpr void plain(std::string_view value) { count += value.size() + 2; }
    constexpr void plainString(const engine::ShortText &)
    {
        count += engine::ShortText::CopyRoom + 2;
    }

private:
    std::size_t count = 0;
};

// The pieces of every object, in order, for a JsonLine to write or a RoomCount to measure. Inline
// into each object, so that a JsonLine's place stays in a register from piece to piece.
template <typename Json>
[[gnu::always_inline]] constexpr void lineAndInput(
    Json &json, long long line, std::string_view input)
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

// The entry boxes' texts or the rounded-up ones. Unit by unit as written out, not a loop, so that
// the length of each key is a constant where it is copied.
template <typename Json, typename Texts>
[[gnu::always_inline]] constexpr void texts(Json &json, const Texts &values, bool rounded)
{
    const auto text = [&](Unit unit) {
        json.put(textKeys[static_cast<std::size_t>(unit)]);
        if constexpr (std::is_same_v<Texts, ConversionTexts>) {
            json.plainString(rounded ? values.rounded(unit) : values.entry(unit));
        } else {
            const auto i = static_cast<std::size_t>(unit);
            json.string(rounded ? values.roundedUp[i] : values.exact[i]);
        }
    };
    static_assert(std::size(allUnits) == 4);
    text(allUnits[0]);
    text(allUnits[1]);
    text(allUnits[2]);
    text(allUnits[3]);
    json.put("}");
}

template <typename Json, typename Texts>
[[gnu::always_inline]] constexpr void conversion(
    Json &json, long long line, std::string_view input, Unit unit, const Texts &values)
{
    lineAndInput(json, line, input);
    json.put(", \"unit\": ");
    json.plain(unitName(unit));
    json.put(", \"exact\": ");
    texts(json, values, false);
    json.put(", \"rounded_up\": ");
    texts(json, values, true);
    json.put("}\n");
}

template <typename Json>
[[gnu::always_inline]] constexpr void error(Json &json, long long line, std::string_view input,
    std::string_view message, std::string_view errorClass)
{
    lineAndInput(json, line, input);
    json.put(", \"error\": ");
    json.string(message);
    json.put(", \"class\": ");
    json.string(errorClass);
    json.put("}\n");
}

// Appends what `write` writes to a JsonLine, in one piece: dozens of appends of a few bytes each
// cost more than making the texts. `room` is what the same `write` takes on a RoomCount, or
// more; nearly every object fits a buffer on the stack. `write` takes the JsonLine by value and
// gives it back: held by reference, its place would be stored and loaded again around every
// byte written through it, since a char may alias anything.
template <typename Write> void appendObject(std::string &out, std::size_t room, Write write)
{
    constexpr std::size_t stackRoom = 2048;
    if (room <= stackRoom) {
        char buffer[stackRoom];
        const JsonLine json = write(JsonLine(buffer));
        out.append(buffer, static_cast<std::size_t>(json.end() - buffer));
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + room);
    const JsonLine json = write(JsonLine(out.data() + start));
    out.resize(static_cast<std::size_t>(json.end() - out.data()));
}

// The same, measured first on a RoomCount.
template <typename Write> void appendObject(std::string &out, Write write)
{
    appendObject(out, write(RoomCount()).room(), write);
}

// The room of the object of a conversion's engine texts but for its input, the most over every
// line number and unit: the texts take their whole room whatever they hold.
constexpr std::size_t engineTextsRoomBesideInput = [] {
    std::size_t most = 0;
    for (const Unit unit : allUnits) {
        RoomCount count;
        conversion(count, 1, {}, unit, ConversionTexts {});
        most = std::max(most, count.room());
    }
    return most;
}();

} // namespace

bool isPlainInJson(char c)
{
    return (c & 0x80) == 0 && !escapedBytes[static_cast<unsigned char>(c)];
}

void appendJsonConversion(std::string &out, long long line, std::string_view input, Unit unit,
    const ConversionTexts &texts)
{
    // The input is the only piece whose room depends on what the line holds.
    const std::size_t room =
        engineTextsRoomBesideInput - RoomCount::stringRoom(0) + RoomCount::stringRoom(input.size());
    appendObject(out, room, [&](auto json) {
        conversion(json, line, input, unit, texts);
        return json;
    });
}

void appendJsonConversion(
    std::string &out, long long line, std::string_view input, Unit unit, const Utf8Texts &texts)
{
    appendObject(out, [&](auto json) {
        conversion(json, line, input, unit, texts);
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
    appendObject(out, [&](auto json) {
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
    appendObject(out, [&](auto json) {
        error(json, line, input, message, errorClass);
        return json;
    });
}
