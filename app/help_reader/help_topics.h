#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one reader of help files, for the window's help viewer and for the page's build (through
// pellowind-help-topics). A help file is HTML in UTF-8, cut into topics by marker lines of their
// own:
//   <!-- topic contents: Pellowind Help -->        the contents page
//   <!-- topic 1000: The converter window -->      the topic of help context 1000
// The title after the colon is optional; its character references (&amp;, &#8211;...) stand for
// their characters. Whatever stands before the first marker (a <style> block, say) is the head
// every topic shares. A topic runs from the line after its marker to the next marker line, the
// last one to the file's "</body>", or to its end where it has none.

struct HelpTopicText
{
    // "contents", or the context number in decimal without leading zeros ("01000" -> "1000").
    std::string key;
    std::string title;
    // The topic's own text, without the head.
    std::string text;
};

struct HelpTopics
{
    std::string head;
    // In the order of the file; a key given twice keeps its last topic for the reader that looks
    // topics up by key.
    std::vector<HelpTopicText> topics;
};

// The topics of a help file's text; none when it has no marker line.
HelpTopics readHelpTopics(std::string_view text);

// `text` with its character references replaced by the characters' UTF-8: decimal (&#8211;) and
// hexadecimal (&#x2013;) ones and the named &amp; &lt; &gt; &quot; &apos; &nbsp;. Anything else
// stays as written.
//   "Fabric &amp; thread" -> "Fabric & thread",  "&#x2013;" -> "–",  "&copy;" -> "&copy;"
std::string unescapeHtml(std::string_view text);
