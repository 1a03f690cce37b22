#pragma once

#include <array>
#include <string>
#include <string_view>

// The JSON lines pellowind-convert --json writes, as the tests expect them byte for byte.
namespace convert_json {

// The four texts of "exact" or "rounded_up": yards, inches, metres, centimetres.
using UnitTexts = std::array<std::string_view, 4>;

// {"input": ..., "unit": ..., "exact": {...}, "rounded_up": {...}} and the line end; `line` > 0
// puts "line" first. `input` is given as it stands in JSON.
inline std::string conversion(std::string_view input, std::string_view unit,
    const UnitTexts &exact, const UnitTexts &roundedUp, int line = 0)
{
    const auto object = [](const UnitTexts &texts) {
        return std::string(R"({"yards": ")") + std::string(texts[0]) + R"(", "inches": ")"
            + std::string(texts[1]) + R"(", "metres": ")" + std::string(texts[2])
            + R"(", "centimetres": ")" + std::string(texts[3]) + R"("})";
    };
    return "{" + (line > 0 ? R"("line": )" + std::to_string(line) + ", " : std::string())
        + R"("input": ")" + std::string(input) + R"(", "unit": ")" + std::string(unit)
        + R"(", "exact": )" + object(exact) + R"(, "rounded_up": )" + object(roundedUp) + "}\n";
}

// {"input": ..., "error": ..., "class": ...} and the line end, "line" first as above.
inline std::string error(std::string_view input, std::string_view message,
    std::string_view errorClass, int line = 0)
{
    return "{" + (line > 0 ? R"("line": )" + std::to_string(line) + ", " : std::string())
        + R"("input": ")" + std::string(input) + R"(", "error": ")" + std::string(message)
        + R"(", "class": ")" + std::string(errorClass) + "\"}\n";
}

// The text of `key` in `json`, the first after `from` ("\"exact\"" for the exact texts); the text
// holds no quote or backslash. Empty when there is none.
inline std::string textOf(std::string_view json, std::string_view key, std::string_view from = {})
{
    const std::size_t start = from.empty() ? 0 : json.find(from);
    if (start == std::string_view::npos)
        return {};
    const std::string marker = "\"" + std::string(key) + "\": \"";
    const std::size_t found = json.find(marker, start);
    if (found == std::string_view::npos)
        return {};
    const std::size_t begin = found + marker.size();
    return std::string(json.substr(begin, json.find('"', begin) - begin));
}

} // namespace convert_json
