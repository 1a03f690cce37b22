// The differential sweep: seeded random calculations, each run through the native and the MPFR
// backend, everything shown compared. Prints the count, the differences (the first few in full)
// and how the calculations ended; exits non-zero on any difference.
//   backend_sweep [COUNT [SEED]]   (1000000 calculations and a fixed seed unless given)
// With --lines, prints the same calculations as lines for pellowind-convert instead, one for each
// of the first COUNT whose decimal separator is SEPARATOR: the text typed, a space and the word of
// its box's unit ("2 3/4 yd"), in the text's Windows-1252 bytes.
//   backend_sweep --lines COUNT SEPARATOR [SEED]

#include "backend_session.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <string>

namespace {

using backends::Shown;
using backends::Step;

// The factor from the typed box's unit to the unit a case aims at, roughly: close enough that a
// value near a step in one unit lands near that step in the other, within the tolerance.
constexpr double metresPerYard = 0.9144036;
// Indexed [from box][to unit], units in box order: yards, inches, metres, centimetres.
constexpr double unitFactors[4][4] = {
    { 1, 36, metresPerYard, metresPerYard * 100 },
    { 1.0 / 36, 1, metresPerYard / 36, metresPerYard * 100 / 36 },
    { 1 / metresPerYard, 36 / metresPerYard, 1, 100 },
    { 0.01 / metresPerYard, 0.36 / metresPerYard, 0.01, 1 },
};
// The steps of each unit's rounded-up box.
constexpr int stepsPerUnit[4] = { 4, 8, 10, 10 };

// The 32-bit edges of the rounded-up boxes and the double range, in the unit of a box.
const double edges[] = { 21474836.47, 21474836.48, 2147483647.0, 2147483647.05, 2147483647.5,
    2147483647.9, 2147483647.95, 2147483648.0, 4294967296.0, 59652323.5, 1.6e308, 1.7e308,
    DBL_MAX };

// Texts beyond the reach of the random forms below: the ends of the exponent and double ranges,
// the extended format's denormals, ties far down.
const char *const specials[] = { "1e4000", "1e4931", "1.18973149535723176502e4932",
    "1.18973149535723176509e4932", "1e4999", "1e5000", "0e4999", "1e-320",
    "4.9406564584124654e-324", "2.4703282292062327e-324", "1e-400", "1e-4950", "3.6e-4951",
    "1e-4952", "1.0000000000000000000542101086242752217003726400434970855712890625",
    "1.00000000000000000005421010862427522170037264004349708557128906251", "-0", "0/0", "1/0",
    "-1/0", "$80000000/-1", "2147483647 1/2", "-2147483648 -1/2", "$FFFFFFFF", "\xBD", "2\xBE",
    "-\xBD", "3 / 4", "", "   ", "." };

const char garbageBytes[] = "0123456789 .,/-+eE$abcdefABCDEF\t\xBC\xBD\xBEx";

class CaseMaker
{
public:
    explicit CaseMaker(std::uint64_t seed)
        : random(seed)
    {
    }

    Step next()
    {
        Step step;
        step.box = pick(4);
        step.separator = chance(2) ? '.' : ',';
        step.byEnter = !chance(4);
        switch (pick(9)) {
        case 0:
        case 1:
            step.text = decimal(step.separator);
            break;
        case 2:
        case 3:
            step.text = nearStep(step.box, step.separator);
            break;
        case 4:
            step.text = nearEdge(step.separator);
            break;
        case 5:
            step.text = fractionOrMixed();
            break;
        case 6:
            step.text = specials[pick(std::size(specials))];
            break;
        case 7:
            step.text = rangeEnd(step.separator);
            break;
        default:
            step.text = garbage();
            break;
        }
        return step;
    }

private:
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random() % n); }
    bool chance(std::size_t oneIn) { return pick(oneIn) == 0; }
    int between(int low, int high)
    {
        return low + static_cast<int>(pick(std::size_t(high - low + 1)));
    }

    // `value` written with `digits` significant digits, with the separator the box expects (or,
    // now and then, the other one), sometimes with spaces around it.
    std::string written(double value, int digits, char separator)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        std::string s(text);
        const char point = chance(20) ? (separator == '.' ? ',' : '.') : separator;
        for (char &c : s) {
            if (c == '.')
                c = point;
        }
        if (chance(10))
            s = " " + s + "  ";
        return s;
    }

    // A random length of any size a person might type, in any precision.
    std::string decimal(char separator)
    {
        const double magnitude =
            std::pow(10.0, between(-12, 12)) * std::ldexp(double(random() >> 11), -53);
        const double value = chance(8) ? -magnitude : magnitude;
        if (chance(4))
            return written(std::round(value * 1000) / 1000, 17, separator);
        return written(value, between(1, 21), separator);
    }

    // A length whose value in some unit lies at one of that unit's steps, at the step plus the
    // tolerance, or a few units in the last place either side, typed in any box.
    std::string nearStep(std::size_t box, char separator)
    {
        const std::size_t unit = pick(4);
        const int steps = stepsPerUnit[unit];
        const double whole = chance(2) ? double(between(0, 100)) : double(random() % 2147483648ULL);
        double target = whole + double(between(0, steps)) / steps;
        if (!chance(3))
            target += 1e-15;
        target += between(-6, 6) * (std::nextafter(target, DBL_MAX) - target);
        if (chance(10))
            target = -target;
        return written(target * unitFactors[unit][box] / unitFactors[unit][unit], 17, separator);
    }

    // Around the 32-bit edges of the rounded-up boxes and the edge of the double range.
    std::string nearEdge(char separator)
    {
        double value = edges[pick(std::size(edges))];
        const int ulps = between(-4, 4);
        for (int i = 0; i < std::abs(ulps); ++i)
            value = std::nextafter(value, ulps < 0 ? 0.0 : DBL_MAX);
        if (chance(4))
            value = -value;
        return written(value, chance(2) ? 17 : between(10, 16), separator);
    }

    // Huge and tiny: any decimal exponent up to and beyond the extended range.
    std::string rangeEnd(char separator)
    {
        std::string text =
            written(std::ldexp(double(random() >> 11), -53) * 9 + 1, between(1, 20), separator);
        const std::size_t e = text.find('e');
        if (e != std::string::npos)
            text.erase(e);
        return text + (chance(2) ? "e" : "E") + std::to_string(between(-5100, 5100));
    }

    std::string integer()
    {
        static const char *const edgesAndHex[] = { "0", "-0", "2147483647", "-2147483648",
            "2147483648", "$7FFFFFFF", "$80000000", "$FFFFFFFF", "$ff", "$0", "+5", "007" };
        if (chance(5))
            return edgesAndHex[pick(std::size(edgesAndHex))];
        return std::to_string(between(-40, 1000));
    }

    // Fractions and whole numbers with fractions, in every form the reading accepts and some
    // near it.
    std::string fractionOrMixed()
    {
        static const char *const vulgar[] = { "\xBC", "\xBD", "\xBE" };
        static const char *const spaces[] = { "", " ", "  " };
        std::string fraction = chance(4)
            ? std::string(vulgar[pick(3)])
            : integer() + spaces[pick(3)] + "/" + spaces[pick(3)] + integer();
        if (chance(3))
            return fraction;
        const bool vulgarJoined = fraction[0] < 0 && chance(2);
        return integer() + (vulgarJoined ? "" : std::string(spaces[1 + pick(2)])) + fraction;
    }

    std::string garbage()
    {
        std::string text;
        for (std::size_t i = pick(16); i > 0; --i)
            text += garbageBytes[pick(sizeof garbageBytes - 1)];
        return text;
    }

    std::mt19937_64 random;
};

std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, c < 32 || c > 126 ? "\\x%02X" : "%c", c);
        out += escaped;
    }
    return out + "\"";
}

void report(long index, const Step &step, const Shown &native, const Shown &mpfr)
{
    std::printf("difference at calculation %ld: box %zu, separator '%c', %s, text %s\n", index,
        step.box, step.separator, step.byEnter ? "Enter" : "button", quoted(step.text).c_str());
    const auto line = [](const char *what, const std::string &a, const std::string &b) {
        if (a != b)
            std::printf("  %-8s native %s, mpfr %s\n", what, quoted(a).c_str(), quoted(b).c_str());
    };
    static const char *const boxes[] = { "FromYards", "FromInches", "FromMetres", "FromCentimetres",
        "RoundedYards", "RoundedInches", "RoundedMetres", "Roundedcm" };
    for (std::size_t i = 0; i < 8; ++i)
        line(boxes[i], native.texts[i], mpfr.texts[i]);
    line("error", native.error, mpfr.error);
    line("FYards", native.yards, mpfr.yards);
    line("FMetres", native.metres, mpfr.metres);
    if (native.focused != mpfr.focused || native.selectionStart != mpfr.selectionStart
        || native.cursor != mpfr.cursor)
        std::printf("  focus or caret differ\n");
}

constexpr std::uint64_t defaultSeed = 20261215;

int printLines(long count, char separator, std::uint64_t seed)
{
    static const char *const unitWords[] = { "yd", "in", "m", "cm" };
    CaseMaker cases(seed);
    for (long i = 0; i < count; ++i) {
        const Step step = cases.next();
        if (step.separator == separator)
            std::printf("%s %s\n", step.text.c_str(), unitWords[step.box]);
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--lines") {
        if (argc < 4 || std::strlen(argv[3]) != 1) {
            std::fprintf(stderr, "usage: backend_sweep --lines COUNT SEPARATOR [SEED]\n");
            return 2;
        }
        return printLines(std::atol(argv[2]), argv[3][0],
            argc > 4 ? std::strtoull(argv[4], nullptr, 10) : defaultSeed);
    }
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : defaultSeed;
    CaseMaker cases(seed);
    const auto native = backends::nativeSession();
    const auto mpfr = backends::mpfrSession();
    long differences = 0;
    std::map<std::string, long> endings;
    for (long i = 0; i < count; ++i) {
        const Step step = cases.next();
        const Shown a = native->run(step);
        const Shown b = mpfr->run(step);
        if (a != b && ++differences <= 10)
            report(i, step, a, b);
        ++endings[a.error.empty() ? "shown" : a.error.substr(0, a.error.find(':'))];
    }
    std::printf("backend sweep (seed %llu): %ld calculations, %ld differences\n",
        static_cast<unsigned long long>(seed), count, differences);
    for (const auto &[ending, n] : endings)
        std::printf("  %-14s %ld\n", ending.c_str(), n);
    return differences == 0 ? 0 : 1;
}
