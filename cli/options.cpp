/*
 * Walks the argument vector once, from left to right, and fills an Options with what it finds.
 * Flags and the separator are settled on the spot, while the shop's values are kept as unread
 * text, because reading them needs a decimal separator that may come later on the line or from the
 * locale. The first word that fits nothing ends the walk with a UsageError, so --help earlier on
 * the line does not win over a later mistake. A value given twice keeps the last one.
 */
#include "options.h"

#include <string_view>

namespace {

// Compares ASCII ranges, not isalpha, so the answer does not change with the locale. In UTF-8 the
// first byte of "½" lies outside both ranges, which keeps "-½" a length; "--" itself counts as an
// option so that parseOptions() gets to see it.
bool isOption(std::string_view word)
{
    // The size test comes first because word[1] is read below; a lone "-" is therefore an ordinary
    // word.
    if (word.size() < 2 || word[0] != '-')
        return false;
    const char second = word[1];
    return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

char separatorFrom(std::string_view value)
{
    // Comparing the whole value also proves that it holds exactly one character, so value[0]
    // exists below; "--separator=" with nothing after it throws here.
    if (value != "," && value != ".")
        throw UsageError { "--separator takes ',' or '.', not '" + std::string(value) + "'" };
    return value[0];
}

// The shop's options, each with a value: "--sold-by 25cm" or "--sold-by=25cm".
struct ValueOption
{
    std::string_view name;
    // A pointer to member, so that one loop can fill four different fields of Options.
    std::optional<std::string> Options::*value;
    // Ends the message "<name> needs ..." when the command line stops before the value.
    std::string_view needs;
};

constexpr ValueOption valueOptions[] = {
    { "--sold-by", &Options::soldBy, "a step such as 25cm or 1/8yd" },
    { "--minimum", &Options::minimum, "a length such as 50cm or 1yd" },
    { "--price", &Options::price, "a price such as 14.99" },
    { "--price-digits", &Options::priceDigits, "0, 1, 2 or 3" },
};

// Takes the value of a shop option at argv[i] (advancing i past a separate value); false when
// the word is none of them.
bool takeValueOption(
    Options &options, std::string_view word, int &i, int argc, const char *const argv[])
{
    // The order of the rows does not matter although "--price" begins "--price-digits": for
    // "--price-digits=3" the "--price" row finds '-' at index 7, not '=', and the loop goes on to
    // the right row.
    for (const ValueOption &option : valueOptions) {
        if (word == option.name) {
            // The next word is the value whatever it looks like: "--sold-by --json" stores
            // "--json" as the step.
            if (++i == argc)
                throw UsageError { std::string(option.name) + " needs "
                    + std::string(option.needs) };
            options.*option.value = argv[i];
            return true;
        }
        // The word must be longer than the name before the character after the name is looked at.
        if (word.size() > option.name.size() && word.substr(0, option.name.size()) == option.name
            && word[option.name.size()] == '=') {
            // "--price=" stores an empty string, which still counts as given and is judged later
            // by shopSettingsFrom().
            options.*option.value = std::string(word.substr(option.name.size() + 1));
            return true;
        }
    }
    // Neither `options` nor `i` has changed here, so the caller can still report the word as
    // unknown.
    return false;
}

} // namespace

// The raw literal ends at the first closing parenthesis directly followed by a double quote, so
// the text must not contain that pair. On Windows the second literal is joined to the first, which
// is why the semicolon stands after the #endif.
const char *const usageText = R"(Usage: pellowind-convert [OPTION]... LENGTH UNIT
  or:  pellowind-convert [OPTION]... < LIST
Convert a length of fabric between yards, inches, metres and centimetres, exactly,
and round it up to the next quarter yard, eighth of an inch and tenth of a metre
and of a centimetre.

The words of LENGTH UNIT are joined with single spaces; the last word is the unit:
yd, yard, yards, in, inch, inches, m, metre(s), meter(s), cm, centimetre(s),
centimeter(s), in any case, also glued to the number (2.5m). The length is read as
Pellowind's entry box of that unit reads it: a decimal (2.75), a fraction (3/8) or
a whole number with a fraction (2 3/4, 1½).

Without LENGTH UNIT, reads one length with its unit per line from standard input;
blank lines and lines starting with # are skipped.

      --json             one JSON object per length instead of a table
      --separator SEP    decimal separator ',' or '.' (default: the locale's decimal
                         point, by LC_ALL, else LC_NUMERIC, else LANG)

What to buy where a shop cuts in steps, one more row "buy" (in JSON an object "buy"):
      --sold-by STEP     the shop's step, written as a length: 1/8yd, 1/4yd, 1/2yd, 1yd,
                         1cm, 10cm, 25cm, 50cm or 100cm (also 0.5m, 9in, "1/2 yd"); the
                         length is rounded up to whole steps, and a length on a step
                         up to its last binary digits stays on it
      --minimum LENGTH   the least the shop cuts, a whole number of steps (50cm, 1yd)
      --price AMOUNT     the price of one yard (yard steps) or one metre (metric
                         steps), a decimal with the separator and up to four places,
                         no thousands separator (14.99); adds the cost
      --price-digits N   the cost's digits after the separator, 0 to 3 (default 2),
                         rounded half away from zero
  e.g. pellowind-convert --sold-by 25cm --price 14.99 2 3/4 yd
       buys 2.75 m (11 steps of 25 cm) for 41.22

  -h, --help             show this help and exit
      --version          show the version and exit

Exit status: 0 when every length converted, 1 when any did not, 2 for a usage error.
)"
#ifdef _WIN32
                              R"(
On Windows (64-bit Windows 10 1809 or later), text read and written through pipes
and files is UTF-8 whatever the code page; at a console the program writes and
reads UTF-16, so that ½ and ⅝ show right whatever the console's code page, and a
line that begins with Ctrl-Z ends what is typed. Without --separator, LC_ALL,
LC_NUMERIC or LANG, the decimal separator is that of the user's number format (the
regional settings); a locale name in one of them (de_DE.UTF-8) is taken as the
Windows locale of its language and country (de-DE). Windows has no SIGPIPE: when
the reader of standard output goes away, the program reports "cannot write
standard output: Broken pipe" and ends with status 1.
)"
#endif
    ;

Options parseOptions(int argc, const char *const argv[])
{
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // Once the options have ended, isOption() no longer matters: a later "--json", or a second
        // "--", is a word of the length.
        if (optionsEnded || !isOption(word)) {
            options.words.emplace_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--json") {
            options.json = true;
        } else if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--version") {
            options.version = true;
        } else if (word == "--separator") {
            if (++i == argc)
                throw UsageError { "--separator needs ',' or '.'" };
            options.separator = separatorFrom(argv[i]);
        } else if (word.substr(0, 12) == "--separator=") {
            // 12 is the length of "--separator=" with its equals sign; a change of the name must
            // change both numbers.
            options.separator = separatorFrom(word.substr(12));
        } else if (takeValueOption(options, word, i, argc, argv)) {
            // `i` already stands on the last word used, so the loop's own ++i moves to the next
            // one.
            continue;
        } else {
            // Flags are compared whole, so "--json=1" ends here too.
            throw UsageError { "unknown option '" + std::string(word) + "'" };
        }
    }
    return options;
}
