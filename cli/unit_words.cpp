/*
 * Splits a line into length and unit by matching the end of its last word against a table of unit
 * words. The results are views into the caller's line, so its characters must outlive them.
 */
#include "unit_words.h"

#include <algorithm>

namespace {

struct UnitWord
{
    std::string_view word;
    Unit unit;
};

// The words must be lower case, because only the text from the line is lowered before comparing.
// Their order is free: the longest match wins, and two different words of equal length cannot both
// end the same text.
constexpr UnitWord unitWords[] = {
    { "yd", Unit::Yards },
    { "yard", Unit::Yards },
    { "yards", Unit::Yards },
    { "in", Unit::Inches },
    { "inch", Unit::Inches },
    { "inches", Unit::Inches },
    { "m", Unit::Metres },
    { "metre", Unit::Metres },
    { "metres", Unit::Metres },
    { "meter", Unit::Metres },
    { "meters", Unit::Metres },
    { "cm", Unit::Centimetres },
    { "centimetre", Unit::Centimetres },
    { "centimetres", Unit::Centimetres },
    { "centimeter", Unit::Centimetres },
    { "centimeters", Unit::Centimetres },
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// ASCII only: the locale's tolower maps 'I' to the dotless 'ı' in Turkish locales, where "IN"
// would then be no unit word at all.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    // std::equal reads as many characters of `text` as `ending` has, so a shorter text must be
    // turned away first.
    if (text.size() < ending.size())
        return false;
    // From the end, where most unit words already differ.
    return std::equal(ending.rbegin(), ending.rend(), text.rbegin(),
        [](char a, char b) { return a == asciiLower(b); });
}

std::string_view withoutTrailingBlanks(std::string_view line)
{
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::string_view lastWord(std::string_view line)
{
    line = withoutTrailingBlanks(line);
    // base() points just behind the blank that was found, or to the start when there is none: in
    // "2 3/4 yd" the blank is at index 5 and the word starts at 6.
    const auto start = std::find_if(line.rbegin(), line.rend(), isBlank).base();
    return line.substr(static_cast<std::size_t>(start - line.begin()));
}

std::optional<UnitSplit> splitUnit(std::string_view line)
{
    // The unit is cut off by its size below, so trailing blanks must go first: "5 cm " would
    // otherwise leave "5 c".
    line = withoutTrailingBlanks(line);
    const std::string_view word = lastWord(line);
    const UnitWord *found = nullptr;
    // Every row is tried, since "5CM" ends with both "m" and "cm"; the longer one leaves "5" and
    // not "5C".
    for (const UnitWord &candidate : unitWords) {
        if (endsWithIgnoringCase(word, candidate.word)
            && (found == nullptr || candidate.word.size() > found->word.size()))
            found = &candidate;
    }
    if (found == nullptr)
        return std::nullopt;
    // Blanks before the unit stay in the length: "2 3/4 yd" gives "2 3/4 " with its last space.
    return UnitSplit { line.substr(0, line.size() - found->word.size()), found->unit };
}
