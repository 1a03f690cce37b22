// pellowind-convert through its process: arguments, standard input, standard output, standard
// error and exit status, under C.UTF-8 alone (the other locales are in convert_locale_test).

#include "convert_json.h"
#include "convert_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using convert_json::textOf;
using convert_run::run;
using Words = std::vector<std::string>;

// Joins words with single spaces, as the program is expected to echo a length that came in several
// arguments: { "2", "3/4", "yd" } gives "2 3/4 yd". The space depends on the line still being
// empty, so the first word gets none in front. Tests use the result both as the expected input
// text and as the trace that names a failing row.
std::string joined(const Words &words)
{
    std::string line;
    for (const std::string &word : words)
        line += (line.empty() ? "" : " ") + word;
    return line;
}

// Counts line ends, not lines: text after the last '\n' adds nothing. A count of 1 shows a single
// line of output only together with a check that the text ends in '\n'. The cast makes the count
// unsigned, to match the 1u and 2u it is compared with.
std::size_t linesIn(const std::string &text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Each row is run with --json in front, and the whole of standard output is compared with the
// object built from the row, so spacing and the order of the keys count as well as the numbers.
TEST(ConvertTest, ExamplesThroughJson)
{
    const struct
    {
        Words arguments;
        const char *unit;
        // Texts in the order yards, inches, metres, centimetres. They are compared as text: 1 yd
        // must give "0.9144036" metres, with no trailing zeros and no other rounding.
        convert_json::UnitTexts exact;
        // Yards go up to quarters, inches to eighths, metres and centimetres to tenths: 1 m is
        // 1.0936 yd, so "1 1/4", and 39.37 in, so "39 3/8". Below zero the step is away from zero,
        // -0.4572018 m becoming "-0.5". Whole yards and inches keep a trailing space ("36 "), and
        // zero is an empty text there but "0" in the metric units. Some values on a step go one
        // further: 2.54001 cm is "1" inch exactly and "1 1/8" rounded up.
        convert_json::UnitTexts roundedUp;
    } cases[] = {
        // The converter's worked examples; the typed unit's exact text is that of the value read.
        { { "1", "yd" }, "yards", { "1", "36", "0.9144036", "91.44036" },
            { "1 ", "36 ", "1", "91.5" } },
        { { "2", "3/4", "yd" }, "yards", { "2.75", "99", "2.5146099", "251.46099" },
            { "2 3/4", "99 ", "2.6", "251.5" } },
        { { "3", "in" }, "inches", { "0.0833333333333333", "3", "0.0762003", "7.62003" },
            { "1/4", "3 ", "0.1", "7.7" } },
        { { "12", "in" }, "inches", { "0.333333333333333", "12", "0.3048012", "30.48012" },
            { "1/2", "12 ", "0.4", "30.5" } },
        { { "1", "m" }, "metres", { "1.09360899279049", "39.3699237404577", "1", "100" },
            { "1 1/4", "39 3/8", "1", "100" } },
        { { "0.9144036", "m" }, "metres", { "1", "36", "0.9144036", "91.44036" },
            { "1 ", "36 ", "1", "91.5" } },
        { { "10", "cm" }, "centimetres", { "0.109360899279049", "3.93699237404577", "0.1", "10" },
            { "1/4", "4 ", "0.1", "10" } },
        { { "2.54001", "cm" }, "centimetres", { "0.0277777777777778", "1", "0.0254001", "2.54001" },
            { "1/4", "1 1/8", "0.1", "2.6" } },
        { { "16.1", "m" }, "metres", { "17.6071047839269", "633.855772221369", "16.1", "1610" },
            { "17 3/4", "633 7/8", "16.2", "1610.1" } },
        { { "yd" }, "yards", { "0", "0", "0", "0" }, { "", "", "0", "0" } },
        // An object longer than the writer's buffer on the stack.
        { { std::string(3000, '0') + "1", "yd" }, "yards", { "1", "36", "0.9144036", "91.44036" },
            { "1 ", "36 ", "1", "91.5" } },
        // The reading's own examples, each through its syntax.
        { { "1½", "in" }, "inches", { "0.0416666666666667", "1.5", "0.03810015", "3.810015" },
            { "1/4", "1 1/2", "0.1", "3.9" } },
        { { "-1", "1/2", "yd" }, "yards", { "-0.5", "-18", "-0.4572018", "-45.72018" },
            { "-1/2", "-18 ", "-0.5", "-45.8" } },
        { { "1¾x", "yd" }, "yards", { "1.75", "63", "1.6002063", "160.02063" },
            { "1 3/4", "63 ", "1.7", "160.1" } },
        { { "1.5e-7", "yd" }, "yards", { "1.5E-7", "5.4E-6", "1.3716054E-7", "1.3716054E-5" },
            { "1/4", "1/8", "0.1", "0.1" } },
        // The eighths read as the quarters do.
        { { "10⅝", "in" }, "inches",
            { "0.295138888888889", "10.625", "0.2698760625", "26.98760625" },
            { "1/2", "10 5/8", "0.3", "27" } },
        { { "⅛x", "yd" }, "yards", { "0.125", "4.5", "0.11430045", "11.430045" },
            { "1/4", "4 1/2", "0.2", "11.5" } },
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(joined(example.arguments));
        Words arguments { "--json" };
        arguments.insert(arguments.end(), example.arguments.begin(), example.arguments.end());

        const auto result = run(arguments);

        // Standard error is compared first, so that when a row fails the program's own message
        // stands at the top of the report.
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitCode(), 0);
        EXPECT_EQ(result.out,
            convert_json::conversion(
                joined(example.arguments), example.unit, example.exact, example.roundedUp));
    }
}

// Six hand-written spellings are joined by three for each of the sixteen unit words: as listed, in
// capitals, and attached to the number. That makes 54 runs of the program, each checked for the
// unit recognised and for the number read.
TEST(ConvertTest, UnitWords)
{
    struct Case
    {
        Words arguments;
        // The plural name expected as "unit". It is also the key under which the exact text is
        // looked up, so a wrong name here fails both checks.
        std::string unit;
        std::string typedExact;
    };
    std::vector<Case> cases = {
        { { "2", "CentiMetres" }, "centimetres", "2" }, { { "2", "3/4yd" }, "yards", "2.75" },
        { { "1½in" }, "inches", "1.5" }, { { "2.5m" }, "metres", "2.5" },
        { { "10cm" }, "centimetres", "10" }, // cm, not m, ends 10cm
        { { "2 3/4 yd" }, "yards", "2.75" }, // one argument with spaces
    };
    const std::pair<std::string, std::string> words[] = { { "yd", "yards" }, { "yard", "yards" },
        { "yards", "yards" }, { "in", "inches" }, { "inch", "inches" }, { "inches", "inches" },
        { "m", "metres" }, { "metre", "metres" }, { "metres", "metres" }, { "meter", "metres" },
        { "meters", "metres" }, { "cm", "centimetres" }, { "centimetre", "centimetres" },
        { "centimetres", "centimetres" }, { "centimeter", "centimetres" },
        { "centimeters", "centimetres" } };
    for (const auto &[word, unit] : words) {
        std::string upper = word;
        // Plain ASCII arithmetic, independent of the test's own locale. It holds for the letters a
        // to z alone: a space (32) in the word list would become 32 - 97 + 65 = 0, a NUL byte. The
        // subtraction is done in int, hence the cast back to char.
        std::transform(upper.begin(), upper.end(), upper.begin(),
            [](char c) { return static_cast<char>(c - 'a' + 'A'); });
        // 3/8 is exact in binary, so the expected text is "0.375" for any unit and the rows differ
        // in the word alone.
        cases.push_back({ { "3/8", word }, unit, "0.375" });
        cases.push_back({ { "3/8", upper }, unit, "0.375" });
        cases.push_back({ { "3/8" + word }, unit, "0.375" }); // glued
    }
    for (const Case &unitCase : cases) {
        SCOPED_TRACE(joined(unitCase.arguments));
        Words arguments { "--json" };
        arguments.insert(arguments.end(), unitCase.arguments.begin(), unitCase.arguments.end());

        const auto result = run(arguments);

        EXPECT_EQ(result.exitCode(), 0);
        EXPECT_EQ(textOf(result.out, "unit"), unitCase.unit);
        // The unit's name is a key in the exact texts and again in the rounded-up ones. The third
        // argument picks the exact object, where 3/8 is "0.375" rather than a rounded step.
        EXPECT_EQ(textOf(result.out, unitCase.unit, "\"exact\""), unitCase.typedExact);
    }
}

// The separator of the C locale and of --separator; convert_locale_test has the locales' own.
TEST(ConvertTest, Separators)
{
    const convert_json::UnitTexts withPoint { "2.73402248197623", "98.4248093511443", "2.5",
        "250" };
    const convert_json::UnitTexts withComma { "2,73402248197623", "98,4248093511443", "2,5",
        "250" };
    // Fractions of yards and inches hold no separator, and neither does 250, so between this and
    // the comma variant the metres text alone differs.
    const convert_json::UnitTexts roundedUp { "2 3/4", "98 1/2", "2.5", "250" };
    const convert_json::UnitTexts roundedUpWithComma { "2 3/4", "98 1/2", "2,5", "250" };
    EXPECT_EQ(run({ "--json", "2.5", "m" }).out,
        convert_json::conversion("2.5 m", "metres", withPoint, roundedUp));
    EXPECT_EQ(run({ "--json", "--separator", ",", "2,5", "m" }).out,
        convert_json::conversion("2,5 m", "metres", withComma, roundedUpWithComma));
    // The separator given replaces the other one and is not added to it: "2,5" is refused under
    // the point, and "2.5" is refused once the comma is chosen. Neither is taken for a thousands
    // separator, which would have read 25.
    for (const Words &refused :
        { Words { "--json", "2,5", "m" }, Words { "--json", "--separator", ",", "2.5", "m" } }) {
        SCOPED_TRACE(joined(refused));
        const auto result = run(refused);
        EXPECT_EQ(result.exitCode(), 1);
        EXPECT_EQ(textOf(result.out, "error"), "Error in FromMetres box");
    }
}

// A length that cannot be converted exits with 1, whether it came as arguments or as a line of
// standard input. A row fills either `arguments` or `input`, and the loop tells the two apart by
// `input` being empty. The limits in the rows are those of a signed 32-bit integer: 30000000 m is
// 3000000000 cm, above 2147483647.
TEST(ConvertTest, ErrorClasses)
{
    const struct
    {
        Words arguments;
        std::string input; // standard input, for a list of one line
        std::string jsonInput; // the line as JSON gives it back
        // The class is reported in the JSON alone; the message is in the JSON and on standard
        // error too.
        const char *errorClass;
        const char *message;
    } cases[] = {
        { { "2", "x", "yd" }, "", "2 x yd", "EConvertError", "Error in FromYards box" },
        { { "3", "/", "4", "cm" }, "", "3 / 4 cm", "EConvertError",
            "Error in FromCentimetres box" },
        { { "1/0", "in" }, "", "1/0 in", "EZeroDivide", "Floating point division by zero" },
        { { "0/0", "m" }, "", "0/0 m", "EInvalidOp", "Invalid floating point operation" },
        // Centimetres beyond 32 bits.
        { { "30000000", "m" }, "", "30000000 m", "EInvalidOp", "Invalid floating point operation" },
        { { "1e309", "yd" }, "", "1e309 yd", "EOverflow", "Floating point overflow" },
        // A carry past 2147483647.
        { { "2147483647.95", "m" }, "", "2147483647.95 m", "EIntOverflow", "Integer overflow" },
        // Bytes that are not UTF-8 (a Latin-1 half, a form beyond U+10FFFF, a surrogate, an
        // overlong digit, a five-byte form, a cut-off euro sign) cannot be read at all; JSON shows
        // each byte that no character begins with as one U+FFFD, as the page's engine does.
        { {}, "1\xBD in\n", "1\uFFFD in", "EConvertError", "Error in FromInches box" },
        { {}, "\xF5\xB7\xB7\xB7 m", "\uFFFD\uFFFD\uFFFD\uFFFD m", "EConvertError",
            "Error in FromMetres box" },
        { {}, "\xED\xA0\x80 yd", "\uFFFD\uFFFD\uFFFD yd", "EConvertError",
            "Error in FromYards box" },
        { {}, "\xE0\x80\xB1 yd", "\uFFFD\uFFFD\uFFFD yd", "EConvertError",
            "Error in FromYards box" },
        { {}, "\xF8\x88\x80\x80\x80 cm", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD cm", "EConvertError",
            "Error in FromCentimetres box" },
        { {}, "2\xE2\x82 m", "2\uFFFD\uFFFD m", "EConvertError", "Error in FromMetres box" },
        // Characters of two, three and four bytes that the code page lacks come back whole.
        { {}, "1\u0101\u2153\U0001F600 in", "1\u0101\u2153\U0001F600 in", "EConvertError",
            "Error in FromInches box" },
        // Of the fraction characters only the quarters and eighths are read; the fraction slash
        // is no "/".
        { { "10⅓", "in" }, "", "10⅓ in", "EConvertError", "Error in FromInches box" },
        { { "3⁄8", "in" }, "", "3⁄8 in", "EConvertError", "Error in FromInches box" },
    };
    for (const auto &failure : cases) {
        SCOPED_TRACE(failure.jsonInput);
        // Both forms must put the same message on standard error. With --json the error is also an
        // object on standard output; without it, standard output stays empty, so no half-made
        // table is left there.
        for (const bool json : { true, false }) {
            // A fresh copy for each pass, since the row is const and --json must not carry over
            // into the pass without it. Inserting at begin() also works for the list rows, whose
            // argument vector is empty.
            Words arguments = failure.arguments;
            if (json)
                arguments.insert(arguments.begin(), "--json");

            const auto result = run(arguments, failure.input);

            EXPECT_EQ(result.exitCode(), 1);
            EXPECT_EQ(linesIn(result.err), 1u);
            EXPECT_TRUE(result.err.ends_with(": " + std::string(failure.message) + "\n"))
                << result.err;
            // The line number expected in the object: 0 for a length from the command line, 1 for
            // the single line of a list.
            const int line = failure.input.empty() ? 0 : 1;
            EXPECT_EQ(result.out,
                json ? convert_json::error(
                    failure.jsonInput, failure.message, failure.errorClass, line)
                     : "");
        }
    }
}

// Exit status 2 means the command itself was not understood, as against 1 for a length that
// failed. An unknown unit falls on either side: "2 ft" as arguments is a usage error here, while
// "3 ft" as a line of a list is reported for that line and ends in 1.
TEST(ConvertTest, UsageErrors)
{
    const struct
    {
        Words arguments;
        std::string message;
    } cases[] = {
        { { "--metric", "1", "yd" }, "unknown option '--metric'" },
        { { "1", "yd", "-x" }, "unknown option '-x'" }, // after the length
        { { "2", "ft" }, "\"ft\" is not a unit" },
        { { "2", "3/4" }, "no unit" },
        { { "--separator", ";", "1", "m" }, "--separator takes ',' or '.'" },
        { { "1", "m", "--separator" }, "--separator needs" },
    };
    for (const auto &usage : cases) {
        SCOPED_TRACE(joined(usage.arguments));
        const auto result = run(usage.arguments);

        EXPECT_EQ(result.exitCode(), 2);
        EXPECT_EQ(result.out, "");
        // Only the start is compared, so a row may give as little as "--separator needs"; the line
        // count below makes sure that nothing follows on a second line.
        EXPECT_TRUE(result.err.starts_with("pellowind-convert: " + usage.message)) << result.err;
        EXPECT_EQ(linesIn(result.err), 1u);
    }
}

// Every line is converted in order; the bad ones are reported with their number and text and the
// rest goes on. Blank lines and comments count in the numbering but give no output.
TEST(ConvertTest, ListWithBadLinesInTheMiddle)
{
    const std::string input = "# order 17\n"
                              "2 3/4 yd\n"
                              "\n"
                              "2 x yd\r\n"
                              "   # cut\n"
                              "1/0 in\n"
                              "3 ft\n"
                              "10cm\n"
                              "  \t\n"
                              "1 m"; // no line end after the last line

    const auto result = run({ "--json" }, input);

    EXPECT_EQ(result.exitCode(), 1);
    EXPECT_EQ(result.err,
        "pellowind-convert: line 4: 2 x yd: Error in FromYards box\n"
        "pellowind-convert: line 6: 1/0 in: Floating point division by zero\n"
        "pellowind-convert: line 7: 3 ft: \"ft\" is not a unit (yd, in, m, cm)\n");
    // Failures stand among the conversions in the order of the input, so a reader of the JSON can
    // match objects to lines. The message for "3 ft" is passed with its quotes already escaped, as
    // it appears inside the JSON string, whereas standard error above has them plain.
    EXPECT_EQ(result.out,
        convert_json::conversion("2 3/4 yd", "yards", { "2.75", "99", "2.5146099", "251.46099" },
            { "2 3/4", "99 ", "2.6", "251.5" }, 2)
            + convert_json::error("2 x yd", "Error in FromYards box", "EConvertError", 4)
            + convert_json::error("1/0 in", "Floating point division by zero", "EZeroDivide", 6)
            + convert_json::error(
                "3 ft", R"(\"ft\" is not a unit (yd, in, m, cm))", "UnknownUnit", 7)
            + convert_json::conversion("10cm", "centimetres",
                { "0.109360899279049", "3.93699237404577", "0.1", "10" },
                { "1/4", "4 ", "0.1", "10" }, 8)
            + convert_json::conversion("1 m", "metres",
                { "1.09360899279049", "39.3699237404577", "1", "100" },
                { "1 1/4", "39 3/8", "1", "100" }, 10));

    // The same list as tables: the good lengths only, set apart by blank lines.
    const auto tables = run({}, input);
    EXPECT_EQ(tables.exitCode(), 1);
    EXPECT_EQ(tables.err, result.err);
    std::size_t blankLines = 0;
    // The search moves on by one character, not two, so three line ends in a row count as two
    // blank lines and a doubled gap would be noticed.
    for (std::size_t at = tables.out.find("\n\n"); at != std::string::npos;
         at = tables.out.find("\n\n", at + 1))
        ++blankLines;
    // Three tables need two gaps. Together with the check of the first line below, this leaves no
    // room for a blank line before the first table or in place of a failed one.
    EXPECT_EQ(blankLines, 2u);
    EXPECT_TRUE(tables.out.starts_with("2 3/4 yd\n"));
}

// With no length among the arguments the program reads standard input, and a list without lengths
// is a success. The JSON form prints nothing at all, not an empty array, because its output is one
// object for each line.
TEST(ConvertTest, EmptyInput)
{
    for (const std::string input : { "", "\n  \n# nothing yet\n\t\n" }) {
        for (const Words &arguments : { Words {}, Words { "--json" } }) {
            SCOPED_TRACE(input + joined(arguments));
            const auto result = run(arguments, input);
            EXPECT_EQ(result.exitCode(), 0);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "");
        }
    }
}

// The first line repeats the length as typed, capital included, while the rows use the program's
// own unit names. The exact column is as wide as its longest text, here the 16 characters of
// 633.855772221369, plus two spaces; the ">" takes the place of the indentation, so the columns
// stay aligned.
TEST(ConvertTest, TableMarksTheTypedUnit)
{
    const auto result = run({ "16.1", "Metres" });

    EXPECT_EQ(result.exitCode(), 0);
    EXPECT_EQ(result.out,
        "16.1 Metres\n"
        "  unit         exact             rounded up\n"
        "  yards        17.6071047839269  17 3/4\n"
        "  inches       633.855772221369  633 7/8\n"
        "> metres       16.1              16.2\n"
        "  centimetres  1610              1610.1\n");
}

TEST(ConvertTest, JsonEscapesTheInput)
{
    std::string tabs;
    for (int i = 0; i < 3000; ++i)
        tabs += "\\u0009";
    const struct
    {
        const char *name;
        // Sent without a line end, so these rows also cover a last line that is not terminated.
        // The leading tabs of the second row must come back in the input text although the reading
        // skips over them.
        std::string line;
        std::string json;
        int exitCode;
    } cases[] = {
        { "quotes, a backslash and control characters", "2 \"3/4\\\x01\"\tyd",
            convert_json::error(
                R"(2 \"3/4\\\u0001\"\u0009yd)", "Error in FromYards box", "EConvertError", 1),
            1 },
        // Six bytes for each tab: the object fills the writer's buffer several times over, and
        // goes out whole.
        { "escapes longer than the writer's buffer", std::string(3000, '\t') + "1 yd",
            convert_json::conversion(tabs + "1 yd", "yards", { "1", "36", "0.9144036", "91.44036" },
                { "1 ", "36 ", "1", "91.5" }, 1),
            0 },
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.name);
        const auto result = run({ "--json" }, example.line);

        EXPECT_EQ(result.exitCode(), example.exitCode);
        EXPECT_EQ(result.out, example.json);
    }
}

// Control characters of a line echoed on standard error are written as \xHH, so that a file
// cannot work the terminal; printable text and UTF-8 stay as they are, and JSON keeps the line.
TEST(ConvertTest, EchoedLinesShowControlCharactersEscaped)
{
    // Some literals are split because a \x escape takes in all the hexadecimal digits that follow:
    // "\x7f1" would be one escape, and the "c" of "cm" would join "\x0b". The row with the NUL
    // byte needs its length of 9 (the half is two bytes), or the string would end after the "1".
    const struct
    {
        std::string line;
        std::string shown;
    } cases[] = {
        { "2 \x1b[31mx\x1b[0m yd", "2 \\x1b[31mx\\x1b[0m yd: Error in FromYards box" },
        { "\x07\x08\x7f"
          "1 m",
            "\\x07\\x08\\x7f1 m: Error in FromMetres box" },
        { "2\tx\x0b"
          "cm",
            "2\\x09x\\x0bcm: Error in FromCentimetres box" },
        // A carriage return that does not end the line, and C1's CSI as UTF-8.
        { "3\r4 \xC2\x9B"
          "2J in",
            "3\\x0d4 \\xc2\\x9b2J in: Error in FromInches box" },
        // A NUL byte; "½", a backslash and a byte that is not UTF-8 stay as they are.
        { std::string("1\0½\\\xFF in", 9),
            std::string("1\\x00½\\\xFF in: Error in FromInches box") },
        // The message quotes the line too.
        { "2 \x1b]0;x\x07", "2 \\x1b]0;x\\x07: \"\\x1b]0;x\\x07\" is not a unit (yd, in, m, cm)" },
    };
    for (const auto &bad : cases) {
        SCOPED_TRACE(bad.shown);
        const auto result = run({ "--json" }, bad.line + "\n");
        EXPECT_EQ(result.exitCode(), 1);
        EXPECT_EQ(result.err, "pellowind-convert: line 1: " + bad.shown + "\n");
        // The escaping belongs to standard error: the failed line still produces its JSON object.
        // Its start is enough here, as JSON's own escapes are compared in full in
        // JsonEscapesTheInput.
        EXPECT_TRUE(result.out.starts_with("{\"line\": 1, \"input\": \"")) << result.out;
    }
    // A usage error quotes the command line's words the same way.
    const auto usage = run({ "2", "\x1b[2" });
    EXPECT_EQ(usage.exitCode(), 2);
    EXPECT_EQ(
        usage.err, "pellowind-convert: no unit (yd, in, m, cm) after \"2 \\x1b[2\" (see --help)\n");
}

TEST(ConvertTest, SkipsAByteOrderMark)
{
    const auto result = run({ "--json" },
        "\xEF\xBB\xBF"
        "2 yd\n3 m\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode(), 0);
    EXPECT_EQ(linesIn(result.out), 2u);
    EXPECT_TRUE(result.out.starts_with(R"({"line": 1, "input": "2 yd", )")) << result.out;
}

// 80 characters and "...", in characters of the locale's encoding: "½" is two bytes in UTF-8 and
// is never cut in half. The JSON keeps the whole line as its input.
TEST(ConvertTest, QuotesALongBadLineCut)
{
    std::string halves;
    for (int i = 0; i < 100000; ++i)
        halves += "½";
    // The one-byte "x" puts each half at an odd offset, so a cut after 80 bytes would fall inside
    // a character: one byte and then 79, which is 39 halves and a loose byte.
    const std::string longLine = "x" + halves + " yd";
    const auto result = run({ "--json" }, longLine + "\n");
    EXPECT_EQ(result.exitCode(), 1);
    // The 80 characters kept are the "x" and 79 halves, 1 + 79 * 2 = 159 bytes.
    EXPECT_EQ(result.err,
        "pellowind-convert: line 1: x" + halves.substr(0, 79 * 2)
            + "...: Error in FromYards box\n");
    EXPECT_EQ(
        result.out, convert_json::error(longLine, "Error in FromYards box", "EConvertError", 1));

    // A line without a unit is quoted twice, once as the echoed line and once within the message.
    // Both are cut to 80 characters, each with its own dots.
    const auto noUnit = run({}, std::string(200, '7') + "\n");
    EXPECT_EQ(noUnit.err,
        "pellowind-convert: line 1: " + std::string(80, '7')
            + "...: no unit (yd, in, m, cm) after \"" + std::string(80, '7') + "...\"\n");
}

// What to buy where a shop cuts in steps: the "buy" object after the texts, the same for every
// line of a list; a length that buys nothing buys "0" in 0 steps.
TEST(ConvertTest, ShopStepsInJson)
{
    const struct
    {
        Words shop;
        Words length;
        // The last member of the object. 2 3/4 yd is 251.46099 cm, or 10.06 steps of 25 cm, so 11
        // steps and 2.75 m; at 14.99 a metre that is 41.2225, given as "41.22", while 5.02 * 2.75
        // = 13.805 goes up to "13.81". Steps are counted from the length itself and not from the
        // rounded-up text: 16.1 m is 161 steps of 10 cm, though its metres round up to "16.2".
        // Zero buys nothing even when a minimum is set.
        std::string buy;
    } cases[] = {
        { { "--sold-by", "25cm" }, { "2", "3/4", "yd" },
            R"("buy": {"length": "2.75", "unit": "metres", "steps": 11, "step": "25 cm"})" },
        { { "--sold-by=25cm", "--price", "14.99" }, { "2.75", "m" },
            R"("buy": {"length": "2.75", "unit": "metres", "steps": 11, "step": "25 cm", )"
            R"("cost": "41.22"})" },
        { { "--sold-by", "0.25m", "--price=5.02" }, { "2.75", "m" },
            R"("buy": {"length": "2.75", "unit": "metres", "steps": 11, "step": "25 cm", )"
            R"("cost": "13.81"})" },
        { { "--sold-by", "1/8yd" }, { "1", "m" },
            R"("buy": {"length": "1 1/8", "unit": "yards", "steps": 9, "step": "1/8 yd"})" },
        { { "--sold-by", "1/2 yd" }, { "0.9144036", "m" },
            R"("buy": {"length": "1", "unit": "yards", "steps": 2, "step": "1/2 yd"})" },
        { { "--sold-by", "9in" }, { "36", "in" },
            R"("buy": {"length": "1", "unit": "yards", "steps": 4, "step": "1/4 yd"})" },
        { { "--sold-by", "1/4yd" }, { "640.08252", "cm" },
            R"("buy": {"length": "7", "unit": "yards", "steps": 28, "step": "1/4 yd"})" },
        { { "--sold-by", "10cm" }, { "16.1", "m" },
            R"("buy": {"length": "16.1", "unit": "metres", "steps": 161, "step": "10 cm"})" },
        { { "--sold-by", "1/8yd" }, { "2.54001", "cm" },
            R"("buy": {"length": "1/8", "unit": "yards", "steps": 1, "step": "1/8 yd"})" },
        { { "--sold-by", "10cm", "--minimum", "50cm" }, { "30", "cm" },
            R"("buy": {"length": "0.5", "unit": "metres", "steps": 5, "step": "10 cm"})" },
        { { "--sold-by", "1yd", "--minimum", "2yd", "--price", "9", "--price-digits", "0" },
            { "yd" },
            R"("buy": {"length": "0", "unit": "yards", "steps": 0, "step": "1 yd", "cost": "0"})" },
        { { "--separator", ",", "--sold-by", "0,5m", "--price", "3,333", "--price-digits", "3" },
            { "1,2", "m" },
            R"("buy": {"length": "1,5", "unit": "metres", "steps": 3, "step": "50 cm", )"
            R"("cost": "5,000"})" }, // 4.9995, half away from zero
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(joined(example.shop) + " " + joined(example.length));
        Words arguments { "--json" };
        arguments.insert(arguments.end(), example.shop.begin(), example.shop.end());
        arguments.insert(arguments.end(), example.length.begin(), example.length.end());
        const auto result = run(arguments);
        EXPECT_EQ(result.exitCode(), 0) << result.err;
        // The rest of the object is the conversion as without the shop.
        Words plain { "--json" };
        // The plain run needs the same separator, or "1,2" would be refused. Only the first option
        // is looked at, so a row that uses --separator must put it first.
        if (example.shop[0] == "--separator")
            plain.insert(plain.end(), { "--separator", "," });
        plain.insert(plain.end(), example.length.begin(), example.length.end());
        const std::string without = run(plain).out;
        // The next comparison cuts the closing "}\n" off this text to append the buy object, which
        // makes sense only if the text ends that way; hence ASSERT, which stops the test here.
        ASSERT_TRUE(without.ends_with("}\n"));
        EXPECT_EQ(result.out, without.substr(0, without.size() - 2) + ", " + example.buy + "}\n");
    }

    // 1 m is 1.0936 yd, or 2.19 half yards, so 3 steps and "1 1/2", already above the minimum of 1
    // yd. The negative length buys 0 steps and is not raised to the minimum. The failed line in
    // between still has its object, hence three lines.
    const auto list =
        run({ "--json", "--sold-by", "1/2yd", "--minimum", "1 yd" }, "1 m\n2 x yd\n-1 yd\n");
    EXPECT_EQ(list.exitCode(), 1);
    EXPECT_EQ(list.err, "pellowind-convert: line 2: 2 x yd: Error in FromYards box\n");
    EXPECT_EQ(linesIn(list.out), 3u);
    EXPECT_NE(list.out.find(R"("buy": {"length": "1 1/2", "unit": "yards", "steps": 3, )"),
        std::string::npos);
    EXPECT_NE(list.out.find(R"("buy": {"length": "0", "unit": "yards", "steps": 0, )"),
        std::string::npos);
}

TEST(ConvertTest, ShopStepsInTheTable)
{
    const auto priced = run({ "--sold-by", "25cm", "--price", "14.99", "2", "3/4", "yd" });
    EXPECT_EQ(priced.exitCode(), 0);
    // The buy row shares the table's columns: the length with its short unit under "exact", the
    // steps and the cost under "rounded up". Whole numbers lose the trailing space they have in
    // the JSON, so "99" ends its line.
    EXPECT_EQ(priced.out,
        "2 3/4 yd\n"
        "  unit         exact      rounded up\n"
        "> yards        2.75       2 3/4\n"
        "  inches       99         99\n"
        "  metres       2.5146099  2.6\n"
        "  centimetres  251.46099  251.5\n"
        "  buy          2.75 m     11 steps of 25 cm, cost 41.22\n");
    // A length wider than the exact column widens its own row only.
    const auto wide = run({ "--sold-by", "1/8yd", "1/8", "yd" });
    // A single step is written "1 step", without the plural. The yards column rounds up to a
    // quarter, but the shop cuts in eighths, so 1/8 yd is bought as 1/8 yd.
    EXPECT_EQ(wide.out,
        "1/8 yd\n"
        "  unit         exact       rounded up\n"
        "> yards        0.125       1/4\n"
        "  inches       4.5         4 1/2\n"
        "  metres       0.11430045  0.2\n"
        "  centimetres  11.430045   11.5\n"
        "  buy          1/8 yd      1 step of 1/8 yd\n");
}

// A step or a minimum is matched within its own system, yards and inches or metres and
// centimetres: 0.9144036m is as long as one yard and is still refused. 55 cm is 5.5 steps of 10 cm
// and so no minimum. The example price in a message follows the chosen separator, 14.99 or 14,99.
TEST(ConvertTest, ShopUsageErrors)
{
    const struct
    {
        Words arguments;
        std::string message;
    } cases[] = {
        { { "--minimum", "50cm", "1", "m" }, "--minimum needs --sold-by, the shop's step" },
        { { "--price", "9.99", "1", "m" }, "--price needs --sold-by, the shop's step" },
        { { "--price-digits", "2", "1", "m" }, "--price-digits needs --sold-by, the shop's step" },
        { { "--sold-by", "20cm", "1", "m" },
            "--sold-by takes one of 1/8yd, 1/4yd, 1/2yd, 1yd, 1cm, 10cm, 25cm, 50cm, 100cm, not "
            "'20cm'" },
        { { "--sold-by", "25", "1", "m" }, "--sold-by takes one of" },
        { { "--sold-by", "0.9144036m", "1", "m" }, "--sold-by takes one of" },
        { { "1", "m", "--sold-by" }, "--sold-by needs a step such as 25cm or 1/8yd" },
        { { "--sold-by", "10cm", "--minimum", "55cm", "1", "m" },
            "--minimum takes a whole number of steps of 10 cm in metres or centimetres, not "
            "'55cm'" },
        { { "--sold-by", "1/4yd", "--minimum", "1m", "1", "m" },
            "--minimum takes a whole number of steps of 1/4 yd in yards or inches, not '1m'" },
        { { "--sold-by", "1yd", "--price", "1,299.50", "1", "m" },
            "--price takes the price of one yard with up to four decimals and no thousands "
            "separator, such as 14.99, not '1,299.50'" },
        { { "--separator", ",", "--sold-by", "1m", "--price", "12.50", "1", "m" },
            "--price takes the price of one metre with up to four decimals and no thousands "
            "separator, such as 14,99, not '12.50'" },
        { { "--sold-by", "1m", "--price", "1.23456", "1", "m" }, "--price takes" },
        { { "--sold-by", "1m", "--price", "-3", "1", "m" }, "--price takes" },
        { { "--sold-by", "1m", "--price-digits", "4", "1", "m" },
            "--price-digits takes 0, 1, 2 or 3, not '4'" },
        { { "--sold-by", "1m", "--price-digits=", "1", "m" }, "--price-digits takes" },
    };
    for (const auto &usage : cases) {
        SCOPED_TRACE(joined(usage.arguments));
        // A list is not read at all.
        const auto result = run(usage.arguments, "1 m\n");
        EXPECT_EQ(result.exitCode(), 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("pellowind-convert: " + usage.message)) << result.err;
        EXPECT_EQ(linesIn(result.err), 1u);
    }
}

TEST(ConvertTest, HelpAndVersion)
{
    const auto help = run({ "--help" });
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.out.starts_with("Usage: pellowind-convert"));
    // There is no man page on Windows: the help says what it says of Windows there.
#ifdef PELLOWIND_WINDOWS_PROGRAM
    EXPECT_NE(help.out.find("\nOn Windows (64-bit Windows 10 1809 or later)"), std::string::npos);
    EXPECT_NE(help.out.find("Ctrl-Z"), std::string::npos);
#else
    EXPECT_EQ(help.out.find("On Windows"), std::string::npos);
#endif
    // Help wins over the rest of the command line: "2 ft" alone would be a usage error, yet here
    // the output is the same text as for --help.
    EXPECT_EQ(run({ "-h", "2", "ft" }).out, help.out);

    const auto version = run({ "--version" });
    EXPECT_EQ(version.exitCode(), 0);
    // The version is joined to the literals around it by the compiler, so the build must define
    // PELLOWIND_VERSION as a quoted string.
    EXPECT_EQ(version.out, "pellowind-convert " PELLOWIND_VERSION "\n");
}

} // namespace
