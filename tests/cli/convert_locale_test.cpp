// pellowind-convert under locales other than C.UTF-8, made for the test by localedef: the locale's
// decimal separator (one outside ASCII too), and text in an encoding other than UTF-8.

#include "convert_json.h"
#include "convert_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using convert_json::textOf;
using convert_run::run;

class ConvertLocaleTest : public testing::Test
{
protected:
    // Made once for the suite, so no locale needs installing on the machine.
    static void SetUpTestSuite()
    {
        char folder[] = "/tmp/convert-locales-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            failure = "no folder for the locales";
            return;
        }
        localePath = folder;
        for (const char *charmap : { "UTF-8", "ISO-8859-1" })
            localedef(
                "-i de_DE -f " + std::string(charmap) + " " + localePath + "/de_DE." + charmap);
        // German but for the decimal point, the middle dot (U+00B7): a separator that
        // Windows-1252 holds outside ASCII, as a user may set one on Windows; no locale of the C
        // library has one.
        std::string source = "LC_NUMERIC\ndecimal_point \"<U00B7>\"\nthousands_sep \"\"\n"
                             "grouping -1\nEND LC_NUMERIC\n";
        for (const std::string category :
            { "LC_CTYPE", "LC_COLLATE", "LC_MONETARY", "LC_TIME", "LC_MESSAGES", "LC_PAPER",
                "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION" })
            source += category + "\ncopy \"de_DE\"\nEND " + category + "\n";
        std::ofstream(localePath + "/middot") << source;
        localedef("-i " + localePath + "/middot -f UTF-8 " + localePath + "/middot.UTF-8");
    }

    // A failure of the suite's set-up would only have its tests skipped: each fails on it instead.
    void SetUp() override { ASSERT_EQ(failure, ""); }

    static void TearDownTestSuite() { std::system(("rm -rf " + localePath).c_str()); }

    static convert_run::Locale locale(const std::string &name) { return { name, localePath }; }

    static void localedef(const std::string &arguments)
    {
        const std::string command = "localedef " + arguments;
        if (std::system(command.c_str()) != 0 && failure.empty())
            failure = "failed: " + command;
    }

    static inline std::string localePath;
    static inline std::string failure;
};

const convert_json::UnitTexts withPoint { "2.73402248197623", "98.4248093511443", "2.5", "250" };
const convert_json::UnitTexts withComma { "2,73402248197623", "98,4248093511443", "2,5", "250" };

TEST_F(ConvertLocaleTest, TheLocalesSeparatorUnlessTheCommandLineGivesOne)
{
    const auto comma = run({ "--json", "2,5", "m" }, {}, locale("de_DE.UTF-8"));
    EXPECT_EQ(comma.exitCode(), 0);
    EXPECT_EQ(comma.out,
        convert_json::conversion(
            "2,5 m", "metres", withComma, { "2 3/4", "98 1/2", "2,5", "250" }));

    const auto refused = run({ "--json", "2.5", "m" }, {}, locale("de_DE.UTF-8"));
    EXPECT_EQ(refused.exitCode(), 1);
    EXPECT_EQ(textOf(refused.out, "error"), "Error in FromMetres box");

    const auto point = run({ "--json", "--separator=.", "2.5m" }, {}, locale("de_DE.UTF-8"));
    EXPECT_EQ(point.exitCode(), 0);
    EXPECT_EQ(point.out,
        convert_json::conversion("2.5m", "metres", withPoint, { "2 3/4", "98 1/2", "2.5", "250" }));
}

// The engine writes the separator's Windows-1252 byte into its texts; JSON has it in UTF-8.
TEST_F(ConvertLocaleTest, ASeparatorOutsideAscii)
{
    const auto result = run({ "--json", "2·5", "m" }, {}, locale("middot.UTF-8"));
    EXPECT_EQ(result.exitCode(), 0);
    EXPECT_EQ(result.out,
        convert_json::conversion("2·5 m", "metres",
            { "2·73402248197623", "98·4248093511443", "2·5", "250" },
            { "2 3/4", "98 1/2", "2·5", "250" }));
}

// A locale whose encoding is not UTF-8: its text is read and written in that encoding, while JSON
// stays UTF-8.
TEST_F(ConvertLocaleTest, TextInAnotherEncoding)
{
    const std::string latin1Half = "1\xBD in\n";
    const auto latin1 = locale("de_DE.ISO-8859-1");

    const auto json = run({ "--json" }, latin1Half, latin1);
    EXPECT_EQ(json.exitCode(), 0);
    EXPECT_EQ(json.out,
        convert_json::conversion("1½ in", "inches",
            { "0,0416666666666667", "1,5", "0,03810015", "3,810015" },
            { "1/4", "1 1/2", "0,1", "3,9" }, 1));

    const auto table = run({}, latin1Half, latin1);
    EXPECT_EQ(table.exitCode(), 0);
    EXPECT_TRUE(table.out.starts_with("1\xBD in\n")) << table.out;
    EXPECT_NE(table.out.find("> inches       1,5"), std::string::npos) << table.out;

    // Every byte is text in Latin-1: UTF-8's two bytes for a half are "Â½", not a length.
    const auto utf8 = run({ "--json" }, "1\xC2\xBD in\n", latin1);
    EXPECT_EQ(utf8.exitCode(), 1);
    EXPECT_EQ(textOf(utf8.out, "input"), "1Â½ in");
}

// In Latin-1 every byte from 0x80 to 0x9F is a control character, CSI (0x9B) among them; the half
// is text.
TEST_F(ConvertLocaleTest, EchoedLinesShowTheEncodingsControlCharactersEscaped)
{
    const auto result = run({},
        "\x9B"
        "2J \xBD in\n",
        locale("de_DE.ISO-8859-1"));
    EXPECT_EQ(result.exitCode(), 1);
    EXPECT_EQ(result.err, "pellowind-convert: line 1: \\x9b2J \xBD in: Error in FromInches box\n");
}

} // namespace
