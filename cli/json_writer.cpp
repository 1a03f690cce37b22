#include "json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

void appendLineAndInput(std::string &out, long long line, std::string_view input)
{
    out += '{';
    if (line > 0) {
        out += "\"line\": ";
        out += std::to_string(line);
        out += ", ";
    }
    out += "\"input\": ";
    appendJsonString(out, input);
}

// The keys of the four texts, ready to write: unit names need no escaping.
constexpr std::string_view textKeys[] = {
    "{\"yards\": ", ", \"inches\": ", ", \"metres\": ", ", \"centimetres\": "
};

void appendTexts(std::string &out, const std::array<std::string_view, 4> &texts)
{
    for (const Unit unit : allUnits) {
        out += textKeys[static_cast<std::size_t>(unit)];
        appendJsonString(out, texts[static_cast<std::size_t>(unit)]);
    }
    out += '}';
}

// Which bytes a JSON string cannot hold as they are: the quote, the backslash and the control
// characters (DEL too, so that the output stays plain text).
constexpr std::array<bool, 256> escapedBytes = [] {
    std::array<bool, 256> escaped {};
    for (int byte = 0; byte < 0x20; ++byte)
        escaped[static_cast<std::size_t>(byte)] = true;
    escaped['"'] = escaped['\\'] = escaped[0x7F] = true;
    return escaped;
}();

// One JSON object written into a buffer large enough for it, with copies inline: its pieces are
// a few bytes each, too short to be worth a call.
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

    void lineAndInput(long long line, std::string_view input)
    {
        *at++ = '{';
        if (line > 0) {
            put("\"line\": ");
            at = std::to_chars(at, at + 20, line).ptr;
            put(", ");
        }
        put("\"input\": ");
        string(input);
    }

    // The entry boxes' texts or the rounded-up ones, plain as they are: each is copied whole
    // with its room (a fixed size, so inline) and the end then set back to where it ends.
    void texts(const ConversionTexts &values, bool rounded)
    {
        static_assert(sizeof(engine::ShortText) == 32);
        for (const Unit unit : allUnits) {
            put(textKeys[static_cast<std::size_t>(unit)]);
            const engine::ShortText &text = rounded ? values.rounded(unit) : values.entry(unit);
            *at++ = '"';
            std::memcpy(at, &text, sizeof text);
            at += text.size();
            *at++ = '"';
        }
        *at++ = '}';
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

} // namespace

void appendJsonString(std::string &out, std::string_view value)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        if (!escapedBytes[byte])
            continue;
        // Whole runs of plain characters go in at once: lengths rarely need an escape at all.
        out.append(value.substr(plain, i - plain));
        plain = i + 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    out.append(value.substr(plain));
    out += '"';
}

bool isPlainInJson(char c)
{
    return (c & 0x80) == 0 && !escapedBytes[static_cast<unsigned char>(c)];
}

void appendJsonConversion(std::string &out, long long line, std::string_view input, Unit unit,
    const ConversionTexts &texts)
{
    // Nearly every object fits a small buffer, and goes into `out` in one piece: dozens of
    // appends of a few bytes each cost more than making its texts.
    constexpr std::size_t longestInput = 200;
    if (input.size() > longestInput) {
        Utf8Texts views;
        for (const Unit each : allUnits) {
            views.exact[static_cast<std::size_t>(each)] = texts.entry(each);
            views.roundedUp[static_cast<std::size_t>(each)] = texts.rounded(each);
        }
        appendJsonConversion(out, line, input, unit, views);
        return;
    }
    // The input with every byte escaped (six for one), the eight texts with the room of each,
    // and 214 bytes of keys and punctuation at most.
    char buffer[6 * longestInput + 8 * sizeof(engine::ShortText) + 256];
    JsonLine json(buffer);
    json.lineAndInput(line, input);
    json.put(", \"unit\": ");
    json.string(unitName(unit));
    json.put(", \"exact\": ");
    json.texts(texts, false);
    json.put(", \"rounded_up\": ");
    json.texts(texts, true);
    json.put("}\n");
    out.append(buffer, static_cast<std::size_t>(json.end() - buffer));
}

void appendJsonConversion(
    std::string &out, long long line, std::string_view input, Unit unit, const Utf8Texts &texts)
{
    appendLineAndInput(out, line, input);
    out += ", \"unit\": ";
    appendJsonString(out, unitName(unit));
    out += ", \"exact\": ";
    appendTexts(out, texts.exact);
    out += ", \"rounded_up\": ";
    appendTexts(out, texts.roundedUp);
    out += "}\n";
}

void appendJsonError(std::string &out, long long line, std::string_view input,
    std::string_view message, std::string_view errorClass)
{
    appendLineAndInput(out, line, input);
    out += ", \"error\": ";
    appendJsonString(out, message);
    out += ", \"class\": ";
    appendJsonString(out, errorClass);
    out += "}\n";
}
