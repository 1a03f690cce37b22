#include "json_writer.h"

#include <array>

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
