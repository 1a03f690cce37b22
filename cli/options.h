#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for.
struct Options
{
    bool help = false;
    bool version = false;
    bool json = false;
    // ',' or '.' from --separator; nothing for the locale's.
    std::optional<char> separator;
    // The words of a length and its unit, in order; none means a list on standard input.
    std::vector<std::string> words;
};

// A command line that cannot be followed; `message` is the one-line message.
struct UsageError
{
    std::string message;
};

// Options and words may come in any order; "--" ends the options. A word that starts with '-'
// and then a letter is an option, so "-1 1/2 yd" and "-½ in" are lengths.
//   {"--json", "2", "3/4", "yd"} -> json, words {"2", "3/4", "yd"}
//   {"--separator", ",", "2,5m"} -> separator ',',  {"--separator=;"} -> UsageError
Options parseOptions(int argc, const char *const argv[]);

// The --help text.
extern const char *const usageText;
