// Reads any bytes as pellowind-convert's standard input under a UTF-8 locale: the first byte picks
// the output format, the separator and the size of the blocks the input arrives in; the rest is
// the input. Every line goes through the program's own reading, unit splitting, decoding,
// conversion and writing.

#include "fuzz_checks.h"
#include <cli/convert_session.h>
#include <cli/line_reader.h>
#include <cli/locale_text.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz_support::require;

// Length of the UTF-8 sequence starting at `i`, or 0 when it is not a valid one.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    if (first < 0x80)
        return 1;
    std::size_t length;
    char32_t c;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        c = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        c = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        c = first & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = c << 6 | (byte(i + k) & 0x3F);
    }
    const char32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The lines as a plain split of the whole input gives them, after a byte-order mark.
std::vector<std::string_view> plainLines(std::string_view input)
{
    std::vector<std::string_view> lines;
    if (input.substr(0, 3) == "\xEF\xBB\xBF") {
        input.remove_prefix(3);
        // The mark alone is still a line, an empty one.
        if (input.empty())
            lines.push_back(input);
    }
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view line = input.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return lines;
}

void checkJsonLine(std::string_view json)
{
    require(json.size() >= 3 && json.front() == '{' && json.substr(json.size() - 2) == "}\n",
        "one JSON object and a line end");
    require(std::count(json.begin(), json.end(), '\n') == 1, "one line per JSON object");
    require(std::none_of(json.begin(), json.end() - 1,
                [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
        "control characters are escaped");
    require(isValidUtf8(json), "JSON is valid UTF-8");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool json = (data[0] & 1) != 0;
    const char separator = fuzz_support::separatorFrom(data[0]);
    const std::size_t blockSize = 1 + (data[0] >> 2);
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);

    std::size_t given = 0;
    // A small buffer, so that long lines make it grow.
    LineReader reader(
        [&](char *buffer, std::size_t room) {
            const std::size_t count = std::min({ room, blockSize, input.size() - given });
            std::memcpy(buffer, input.data() + given, count);
            given += count;
            return count;
        },
        16);
    // Made once: it holds no state between lines, and iconv's set-up would dominate each run.
    static LocaleText locale;
    ConvertSession session(
        locale, separator, json ? ConvertSession::Format::Json : ConvertSession::Format::Table);

    const std::vector<std::string_view> expected = plainLines(input);
    std::size_t count = 0;
    while (const std::optional<std::string_view> line = reader.next()) {
        require(count < expected.size() && *line == expected[count], "lines as split whole");
        require(reader.lineNumber() == static_cast<long long>(++count), "line numbers from 1");
        if (isSkipped(*line))
            continue;
        std::string out;
        std::string errors;
        const bool converted = session.convertLine(*line, reader.lineNumber(), out, errors);
        require(converted == errors.empty(), "a report exactly for each failure");
        if (!converted)
            require(std::count(errors.begin(), errors.end(), '\n') == 1 && errors.back() == '\n',
                "one report line per failure");
        if (json)
            checkJsonLine(out);
        else
            require(converted != out.empty(), "a table exactly for each conversion");
    }
    require(count == expected.size(), "every line read");
    return 0;
}
