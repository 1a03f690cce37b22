/*
 * Turns the arguments into Options in one pass from left to right, and holds the help text.
 * isOption() tells options from the words of a length, and separatorFrom() checks the value of the
 * one option that takes one. The first word that does not fit throws UsageError, so a partly
 * filled Options is not returned.
 */
#include "options.h"

#include <string_view>

namespace {

bool isOption(std::string_view word)
{
    if (word.size() < 2 || word[0] != '-')
        return false;
    // Only a letter or a second '-' makes an option, so "-1", "-.5" and a lone "-" are kept as
    // words, while "-x" is refused later as unknown.
    const char second = word[1];
    return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

char separatorFrom(std::string_view value)
{
    // The whole value is compared, so an empty one or one such as ",," is refused and value[0]
    // exists below.
    if (value != "," && value != ".")
        throw UsageError { "--separator takes ',' or '.', not '" + std::string(value) + "'" };
    return value[0];
}

} // namespace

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
  -h, --help             show this help and exit
      --version          show the version and exit

Exit status: 0 when every length converted, 1 when any did not, 2 for a usage error.
)";

Options parseOptions(int argc, const char *const argv[])
{
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // After "--" every word is kept as it stands, even "--json" or a second "--".
        if (optionsEnded || !isOption(word)) {
            options.words.emplace_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--json") {
            options.json = true;
        } else if (word == "--help" || word == "-h") {
            // The pass goes on after this, so a wrong option behind --help is still a usage error.
            options.help = true;
        } else if (word == "--version") {
            options.version = true;
        } else if (word == "--separator") {
            // The next argument is the value whatever it looks like: in "--separator --json" the
            // value is "--json", which is refused.
            if (++i == argc)
                throw UsageError { "--separator needs ',' or '.'" };
            options.separator = separatorFrom(argv[i]);
        } else if (word.substr(0, 12) == "--separator=") {
            options.separator = separatorFrom(word.substr(12));
        } else {
            throw UsageError { "unknown option '" + std::string(word) + "'" };
        }
    }
    return options;
}
