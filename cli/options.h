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
    // How the shop sells, as given (--sold-by, --minimum, --price, --price-digits): read once the
    // decimal separator is known (shop_options.h).
    std::optional<std::string> soldBy;
    std::optional<std::string> minimum;
    std::optional<std::string> price;
    std::optional<std::string> priceDigits;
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
//   {"--sold-by", "1/2 yd", "--price=9.99"} -> soldBy "1/2 yd", price "9.99"
Options parseOptions(int argc, const char *const argv[]);

// The --help text.
extern const char *const usageText;
