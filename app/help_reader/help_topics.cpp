/*
 * Cuts the text of a help file into a head and topics in one pass over its lines. readHelpTopics
 * tries each line as a marker; a marker closes the topic before it, or the head if it is the
 * first, and opens the next. Views into the caller's text are used while parsing, and the results
 * are copied into strings, so they outlive that text. Titles also go through unescapeHtml, while
 * topic text stays HTML.
 */
#include "help_topics.h"

#include <engine/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The title is a raw view into the line, neither trimmed nor unescaped, and is valid only while
// the file's text is.
struct Marker
{
    std::string key;
    std::string_view title;
};

// The marker a line holds ("<!-- topic 1000: Title -->", blanks allowed around each part), or
// nothing. `line` is without its line feed; a carriage return before it is allowed.
std::optional<Marker> markerOf(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    std::string_view rest = skipBlanks(line);
    constexpr std::string_view open = "<!--", close = "-->", topic = "topic";
    if (!rest.starts_with(open) || !rest.ends_with(close))
        return std::nullopt;
    rest.remove_prefix(open.size());
    rest.remove_suffix(close.size());
    rest = skipBlanks(rest);
    if (!rest.starts_with(topic))
        return std::nullopt;
    rest.remove_prefix(topic.size());
    // A blank must follow the word, so "topics 1000" is no marker.
    if (rest.empty() || !isBlank(rest.front()))
        return std::nullopt;
    rest = skipBlanks(rest);
    Marker marker;
    constexpr std::string_view contents = "contents";
    if (rest.starts_with(contents)) {
        marker.key = contents;
        rest.remove_prefix(contents.size());
    } else {
        std::size_t digits = 0;
        while (digits < rest.size() && isDigit(rest[digits]))
            ++digits;
        if (digits == 0)
            return std::nullopt;
        // Keyed by value: "01000" is context 1000.
        std::string_view number = rest.substr(0, digits);
        // Stops at one digit, so "000" becomes "0" rather than an empty key. The number stays text
        // throughout, so its length cannot overflow anything.
        while (number.size() > 1 && number.front() == '0')
            number.remove_prefix(1);
        marker.key = number;
        rest.remove_prefix(digits);
    }
    rest = skipBlanks(rest);
    if (rest.empty())
        return marker;
    // Only a colon may follow the key: "1000a" or "1000 Title" leaves the line as ordinary text.
    if (rest.front() != ':')
        return std::nullopt;
    rest.remove_prefix(1);
    marker.title = rest;
    return marker;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The character a reference stands for, by what lies between its '&' and its ';'.
std::optional<char32_t> referenced(std::string_view name)
{
    if (name.starts_with('#')) {
        name.remove_prefix(1);
        int base = 10;
        // from_chars takes no "x" prefix itself, so it is removed here: "#x2013" is read as "2013"
        // in base 16, the same character as "#8211".
        if (!name.empty() && (name.front() == 'x' || name.front() == 'X')) {
            base = 16;
            name.remove_prefix(1);
        }
        std::uint32_t value = 0;
        const auto [end, error] =
            std::from_chars(name.data(), name.data() + name.size(), value, base);
        // Surrogates (0xD800 to 0xDFFF) and values above 0x10FFFF are not characters and have no
        // UTF-8 form.
        const bool character = value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        // The end must be reached, so "#12a" is refused; a number too large for 32 bits comes back
        // as an error.
        if (name.empty() || error != std::errc() || end != name.data() + name.size() || !character
            || value == 0)
            return std::nullopt;
        return static_cast<char32_t>(value);
    }
    static constexpr std::array<std::pair<std::string_view, char32_t>, 6> named { {
        { "amp", U'&' },
        { "lt", U'<' },
        { "gt", U'>' },
        { "quot", U'"' },
        { "apos", U'\'' },
        { "nbsp", 0xA0 },
    } };
    for (const auto &[entity, c] : named) {
        if (name == entity)
            return c;
    }
    return std::nullopt;
}

} // namespace

// Goes through the text once and never rescans its output, so "&amp;lt;" becomes "&lt;" and not
// "<".
std::string unescapeHtml(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        out.append(text.substr(0, amp));
        if (amp == std::string_view::npos)
            break;
        text.remove_prefix(amp);
        const std::size_t semicolon = text.find(';');
        const std::optional<char32_t> c = semicolon == std::string_view::npos
            ? std::nullopt
            : referenced(text.substr(1, semicolon - 1));
        // Only the '&' is passed over, not everything up to the semicolon: in "a & b &amp; c" the
        // first '&' stays as written and the reference after it is still found.
        if (!c) {
            out.push_back('&');
            text.remove_prefix(1);
            continue;
        }
        char bytes[4];
        out.append(bytes, engine::writeUtf8(*c, bytes));
        text.remove_prefix(semicolon + 1);
    }
    return out;
}

HelpTopics readHelpTopics(std::string_view text)
{
    HelpTopics help;
    // Where the topic being read began, once a marker has been seen.
    std::optional<std::size_t> topicStart;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lineFeed = text.find('\n', lineStart);
        const std::size_t lineEnd = lineFeed == std::string_view::npos ? text.size() : lineFeed;
        if (std::optional<Marker> marker = markerOf(text.substr(lineStart, lineEnd - lineStart))) {
            if (topicStart)
                help.topics.back().text = text.substr(*topicStart, lineStart - *topicStart);
            else
                help.head = text.substr(0, lineStart);
            // Trimmed before unescaping, so a space written as a reference at either end of the
            // title is kept.
            help.topics.push_back(
                { std::move(marker->key), unescapeHtml(trimmed(marker->title)), {} });
            // A marker on a last line without a line feed would put the start one past the end,
            // where substr throws; the limit makes that topic empty instead.
            topicStart = std::min(lineEnd + 1, text.size());
        }
        lineStart = lineEnd + 1;
    }
    // Without a marker nothing was stored, so the head is empty too.
    if (topicStart) {
        // Searched from the last topic's start, so a "</body>" in an earlier topic cuts nothing
        // off.
        const std::size_t body = text.find("</body>", *topicStart);
        const std::size_t end = body == std::string_view::npos ? text.size() : body;
        help.topics.back().text = text.substr(*topicStart, end - *topicStart);
    }
    return help;
}
