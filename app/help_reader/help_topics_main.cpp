// pellowind-help-topics: a help file's topics as one JSON object, for the page's build, which shows
// the help as the window's viewer reads it:
//   pellowind-help-topics < pellowind.hlp
//   {"head": "...", "topics": [{"key": "contents", "title": "...", "text": "..."}, ...]}
// Reads the file on standard input, so that it runs alike natively and under node.

#include "help_topics.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {

void appendString(std::string &out, std::string_view text)
{
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out.append(escaped);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

} // namespace

int main()
{
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    const HelpTopics help = readHelpTopics(text);
    std::string out = "{\"head\": ";
    appendString(out, help.head);
    out += ", \"topics\": [";
    for (std::size_t i = 0; i < help.topics.size(); ++i) {
        const HelpTopicText &topic = help.topics[i];
        out += i == 0 ? "{\"key\": " : ", {\"key\": ";
        appendString(out, topic.key);
        out += ", \"title\": ";
        appendString(out, topic.title);
        out += ", \"text\": ";
        appendString(out, topic.text);
        out += "}";
    }
    out += "]}\n";
    std::cout << out;
    return std::cout.good() ? 0 : 1;
}
