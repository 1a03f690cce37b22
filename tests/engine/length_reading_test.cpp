/*
 * Checks how a typed length becomes a double: decimals, slash fractions, mixed numbers and the
 * one-byte and three-byte fraction characters. Rows of texts go to ReadLength, which takes a bare
 * string, and to ReadMeasurement, which takes a box of a fake window and, on an unreadable text,
 * also names that box, focuses it and selects its text. The steps below them, such as ReadDecimal,
 * ReadInteger and FindWholePartEnd, are called directly as well. Three outcomes are kept apart: a
 * value, an EConvertError for an unreadable text, and another engine exception for an arithmetic
 * fault.
 */
#include <engine/engine.h>
#include <support/extended_values.h>
#include <support/fake_box.h>

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <optional>
#include <string>
#include <utility>

namespace {

using engine::Extended;
using testing_support::ext;
using testing_support::FakeBox;
using testing_support::FakeWindow;

// A text and the double it must read as. The comparison is exact, so expected has to be the very
// double the reading gives. The table of unreadable texts uses the same struct with a filler 0
// that its loop does not look at.
struct ReadRow
{
    const char *name;
    std::string text;
    double expected;
};

TEST(ReadLength, ReadsDecimalsFractionsAndMixedNumbers)
{
    // Whole part and fraction are read separately and added, so a minus belongs to the whole part
    // alone: "-1 1/2" is -1 + 0.5 = -0.5. Hexadecimal parts are taken as signed 32-bit patterns,
    // which makes "$0FFFFFFFF/1" equal to -1. When adding a row, keep in mind that a \x escape
    // swallows every hexadecimal digit after it; a digit from 0 to 9 or a letter from a to f must
    // go into a separate literal.
    const ReadRow rows[] = {
        { "empty", "", 0 },
        { "blank", "   ", 0 },
        { "control bytes only", "\t\r\n", 0 },
        { "decimal", "2.75", 2.75 },
        { "decimal with spaces around", "  2.75  ", 2.75 },
        { "decimal with a tab around", "\t2.75\t", 2.75 },
        { "trailing separator", "5.", 5 },
        { "leading separator", ".5", 0.5 },
        { "separator alone", ".", 0 },
        { "signed separator alone", "-.", 0 },
        { "exponent without digits", "1e", 1 },
        { "exponent sign without digits", "1E-", 1 },
        { "exponent", "2.5e2", 250 },
        { "negative decimal", "-2.5", -2.5 },
        { "plus sign", "+2", 2 },
        { "fraction", "3/8", 0.375 },
        { "improper fraction", "7/2", 3.5 },
        { "mixed number", "2 3/4", 2.75 },
        { "mixed number, several spaces", "2   3/4", 2.75 },
        { "mixed number, spaced slash", "2 3 / 4", 2.75 },
        { "vulgar half after whole number", "1\xBD", 1.5 },
        { "vulgar half after a space", "1 \xBD", 1.5 },
        { "vulgar half alone", "\xBD", 0.5 },
        { "bytes after the vulgar fraction are ignored", "\xBD 3", 0.5 },
        { "letters after the vulgar fraction are ignored", "1\xBEx", 1.75 },
        { "vulgar quarter", "3\xBC", 3.25 },
        { "negative numerator", "-3/4", -0.75 },
        { "negative denominator", "3/-4", -0.75 },
        { "fraction added to a negative whole part", "-1 1/2", -0.5 },
        { "vulgar half added to a negative whole part", "-1\xBD", -0.5 },
        { "whole number and trailing space is no fraction", "2 ", 2 },
        { "hexadecimal numerator", "$10/$4", 4 },
        { "leading zeros are not significant in hexadecimal", "$000000001/1", 1 },
        { "nine hexadecimal digits with a leading zero", "$0FFFFFFFF/1", -1 },
        { "largest whole part", "2147483647 1/2", 2147483647.5 },
        { "smallest whole part", "-2147483648 1/2", -2147483647.5 },
        { "exponent far below the range reads as zero", "1e-99999", 0 },
        { "long run of zeros before the digits", "0000000000000000000000012.5", 12.5 },
        // The eighths cross as their UTF-8: ⅛ ⅜ ⅝ ⅞.
        { "five eighths after whole number", "10\xE2\x85\x9D", 10.625 },
        { "one eighth alone", "\xE2\x85\x9B", 0.125 },
        { "three eighths after a space", "2 \xE2\x85\x9C", 2.375 },
        { "seven eighths added to a negative whole part", "-1\xE2\x85\x9E", -0.125 },
        { "bytes after an eighth are ignored", "1\xE2\x85\x9Bx 3/4", 1.125 },
        { "an eighth after a quarter is ignored, as today", "1\xBD\xE2\x85\x9D", 1.5 },
        { "a quarter after an eighth is ignored", "1\xE2\x85\x9D\xBD", 1.625 },
    };
    for (const ReadRow &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::ReadLength(row.text, '.'), row.expected);
        // A new window for each row, so that the focus count and the selection checked below come
        // from this text alone: a successful read must leave both as they were.
        FakeWindow window;
        window.FromYards.type(row.text);
        EXPECT_EQ(engine::ReadMeasurement(window.FromYards, '.'), row.expected);
        EXPECT_EQ(window.focusMoves, 0);
        EXPECT_FALSE(window.FromYards.hasSelection());
    }
}

// The separator passed in replaces the point and is not added to it. With ',' the text ",5e1" is
// 0.5 times 10, thus 5, while "2.75" becomes unreadable.
TEST(ReadLength, UsesTheGivenDecimalSeparatorOnly)
{
    EXPECT_EQ(engine::ReadLength("2,75", ','), 2.75);
    EXPECT_EQ(engine::ReadLength(",5e1", ','), 5);
    EXPECT_THROW(engine::ReadLength("2.75", ','), engine::EConvertError);
    EXPECT_THROW(engine::ReadLength("2,75", '.'), engine::EConvertError);
}

TEST(ReadMeasurement, UnreadableTextNamesTheBoxFocusesItAndSelectsAll)
{
    // The first space ends the whole part, wherever it stands. "3 / 4" therefore splits into "3"
    // and a fraction without numerator and fails, although "2 3 / 4" is read, since there the
    // space before the slash comes after the split. Whole parts, numerators and denominators must
    // be integers of 32 bits, which refuses "2.5 1/2" and "2147483648 1/2". An exponent of 5000 is
    // refused even where the value would be zero.
    const ReadRow rows[] = {
        { "letters", "abc", 0 },
        { "whole number and letters", "2 x", 0 },
        { "sign alone", "+", 0 },
        { "exponent alone", "e3", 0 },
        { "vulgar half after a bare minus", "-\xBD", 0 },
        { "spaced slash leaves no numerator", "3 / 4", 0 },
        { "space before the slash", "3 /4", 0 },
        { "space after the slash ends the whole part at it", "3/ 4", 0 },
        { "empty denominator", "3/", 0 },
        { "empty numerator", "/4", 0 },
        { "decimal whole part", "2.5 1/2", 0 },
        { "two slashes", "1/2/3", 0 },
        { "thousands separator", "1,000", 0 },
        { "two separators", "1.2.3", 0 },
        { "inner tab", "2\t3/4", 0 },
        { "whole part beyond the 32-bit range", "2147483648 1/2", 0 },
        { "hexadecimal beyond 32 bits", "$100000000/1", 0 },
        { "dollar alone", "$/1", 0 },
        { "signed hexadecimal", "-$1/2", 0 },
        { "exponent of 5000", "0e5000", 0 },
        { "exponent of 5000 with a positive sign", "1e+5000", 0 },
        { "beyond the extended range", "1.19e4932", 0 },
        { "a byte outside the text's code page", "2\x81", 0 },
        { "eighth after a bare minus", "-\xE2\x85\x9D", 0 },
        { "the first two bytes of an eighth", "10\xE2\x85", 0 },
        { "five sixths, a fraction character the reading does not know", "10\xE2\x85\x9A", 0 },
        { "the character after seven eighths", "10\xE2\x85\x9F", 0 },
        { "an eighth in a denominator", "3/\xE2\x85\x9D", 0 },
        { "an eighth after a decimal", "2.5\xE2\x85\x9D", 0 },
    };
    for (const ReadRow &row : rows) {
        SCOPED_TRACE(row.name);
        // Reading alone names no box and touches none.
        try {
            engine::ReadLength(row.text, '.');
            // Reached only when no error was raised. ADD_FAILURE notes the failure and goes on,
            // whereas FAIL would return and leave the remaining rows untested.
            ADD_FAILURE() << "read without error";
        } catch (const engine::EConvertError &error) {
            EXPECT_EQ(error.boxName(), "");
        }
        FakeWindow window;
        window.FromInches.type(row.text);
        // The focus starts in another box, so the hasFocus check below can pass only if
        // ReadMeasurement has moved it.
        window.focused = &window.FromYards;
        try {
            engine::ReadMeasurement(window.FromInches, '.');
            ADD_FAILURE() << "read without error";
        } catch (const engine::EConvertError &error) {
            EXPECT_EQ(error.message(), "Error in FromInches box");
            // The name alone too, for a front door that words the message in another language.
            EXPECT_EQ(error.boxName(), "FromInches");
        }
        EXPECT_TRUE(window.FromInches.hasFocus());
        // "Select all" shows as a selection that starts at 0 with the cursor at the end, counted
        // in bytes and not in characters: for "10" followed by the first two bytes of an eighth
        // the cursor stands at 4.
        EXPECT_EQ(window.FromInches.selectionStart(), 0);
        EXPECT_EQ(window.FromInches.cursor(), static_cast<int>(row.text.size()));
        EXPECT_EQ(window.FromInches.text(), row.text);
    }
}

// Reading alone labels no box (the engine labels one before the error leaves it): such an error
// shows its own text as it is, and has no hint.
TEST(ReadLength, UnlabelledFailureShowsItsOwnTextWithoutHint)
{
    try {
        engine::ReadLength("abc", '.');
        FAIL() << "read without error";
    } catch (const engine::EConvertError &error) {
        EXPECT_EQ(error.shownMessage().english(), error.message());
        EXPECT_EQ(error.hint('.').format, "");
        // The cause does not depend on the label: it is set although no box was named.
        EXPECT_EQ(error.cause(), engine::ErrorCause::UnreadableEntry);
    }
}

TEST(ReadMeasurement, SelectsAllInABoxThatHasTheFocusAlready)
{
    FakeWindow window;
    window.FromMetres.type("2 x");
    // The caret starts in the middle with nothing selected, so the selection from 0 to 3, the
    // length of "2 x", must come from the failed read. The focus is there already and must not be
    // moved again, hence the count of 0.
    window.FromMetres.placeCaret(1);
    window.focused = &window.FromMetres;
    EXPECT_THROW(engine::ReadMeasurement(window.FromMetres, '.'), engine::EConvertError);
    EXPECT_EQ(window.focusMoves, 0);
    EXPECT_EQ(window.FromMetres.selectionStart(), 0);
    EXPECT_EQ(window.FromMetres.cursor(), 3);
}

// These are arithmetic faults, not unreadable texts: their own message, and the box is left alone.
TEST(ReadMeasurement, ArithmeticFaultsPassThroughUntouched)
{
    struct Row
    {
        const char *name;
        std::string text;
        std::string message;
    };
    // The last two rows are valid as Extended and fail only when narrowed to double. That is the
    // difference from "1.19e4932" in the unreadable table, which is beyond even the extended range
    // and never becomes a number.
    const Row rows[] = {
        { "division by zero", "1/0", "Floating point division by zero" },
        { "whole number and a division by zero", "2 1/0", "Floating point division by zero" },
        { "zero by zero", "0/0", "Invalid floating point operation" },
        { "beyond the double range", "1.8e308", "Floating point overflow" },
        { "largest extended value", "1.18973149535723176502e4932", "Floating point overflow" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FakeWindow window;
        window.FromYards.type(row.text);
        try {
            engine::ReadMeasurement(window.FromYards, '.');
            // The handler for EConvertError must stay before the one for Exception, its base
            // class, which would otherwise take unreadable texts too and hide the wrong kind of
            // error behind a mere message mismatch.
            ADD_FAILURE() << "read without error";
        } catch (const engine::EConvertError &) {
            ADD_FAILURE() << "reported as unreadable";
        } catch (const engine::Exception &error) {
            EXPECT_EQ(error.message(), row.message);
        }
        EXPECT_EQ(window.focusMoves, 0);
        EXPECT_FALSE(window.FromYards.hasSelection());
    }
    // The rows above compare messages only; these calls fix the exception class of each of the
    // three faults.
    EXPECT_THROW(engine::ParseFraction("1/0"), engine::EZeroDivide);
    EXPECT_THROW(engine::ParseFraction("0/0"), engine::EInvalidOp);
    EXPECT_THROW(engine::ReadLength("1.8e308", '.'), engine::EOverflow);
}

// The two ends behave differently: a value too large for a double raises an overflow, while one
// too small becomes zero without an error. 1e-400 is still an ordinary number as Extended and
// turns into 0 only as a double.
TEST(ReadLength, ReadsTheEdgesOfTheDoubleRange)
{
    EXPECT_EQ(engine::ReadLength("1.7976931348623157e308", '.'), DBL_MAX);
    EXPECT_EQ(engine::ReadLength("-1.7976931348623157e308", '.'), -DBL_MAX);
    EXPECT_EQ(engine::ReadLength("4.9406564584124654e-324", '.'), DBL_TRUE_MIN);
    EXPECT_EQ(engine::ReadLength("1e-400", '.'), 0);
}

// Exponents at and past every 32-bit edge, 20-digit exponents, the ends of the x87 range and the
// 32-bit hexadecimal edges: the same outcome on every CPU and backend. A 32-bit long once held the
// exponent on armhf, where "1e3000000000" wrapped and read as 0.
TEST(ReadLength, ReadsExtremeExponentsAndHexadecimalEdgesAlikeOnEveryCpu)
{
    // The two last fields together give three outcomes: a value, nothing for an unreadable text,
    // or nothing plus a message for an arithmetic fault. No row sets both.
    struct Row
    {
        const char *name;
        std::string text;
        std::optional<double> value; // nothing: unreadable
        const char *error = nullptr; // an arithmetic fault instead
    };
    constexpr auto unreadable = std::nullopt;
    // Large positive exponents are unreadable and large negative ones read as zero, however many
    // digits they have; leading zeros do not count, so the exponent of "25e-000000000000000000001"
    // is -1 and the value 2.5. "1e4999" passes the exponent limit but exceeds the extended range,
    // while "1e4931" fits and overflows only as a double. In "$80000000/$FFFFFFFF" both parts are
    // negative, -2147483648 and -1, and the quotient 2147483648 is right because only the parts,
    // not the result, are bound to 32 bits.
    const Row rows[] = {
        { "exponent 2^31 - 1", "1e2147483647", unreadable },
        { "exponent 2^31", "1e2147483648", unreadable },
        { "exponent 2^32 - 1", "1e4294967295", unreadable },
        { "exponent 2^32", "1e4294967296", unreadable },
        { "exponent 3e9", "1e3000000000", unreadable },
        { "exponent 3e9 after zero", "0e3000000000", unreadable },
        { "20-digit exponent", "1e99999999999999999999", unreadable },
        { "exponent -2^31", "1e-2147483648", 0.0 },
        { "exponent -2^31 - 1", "1e-2147483649", 0.0 },
        { "exponent -2^32", "1e-4294967296", 0.0 },
        { "exponent -3e9", "1e-3000000000", 0.0 },
        { "20-digit negative exponent", "1e-99999999999999999999", 0.0 },
        { "exponent 2^32 + 1 written with leading zeros", "1e000000000004294967297", unreadable },
        { "small exponent written with 20 leading zeros", "25e-000000000000000000001", 2.5 },
        { "exponent -2^32 after fraction digits", "0." + std::string(300, '9') + "e-4294967296",
            0.0 },
        { "below the smallest extended denormal", "1e-4951", 0.0 },
        { "rounds to the smallest extended denormal, zero as double", "2e-4951", 0.0 },
        { "largest extended below 5000", "1e4931", std::nullopt, "Floating point overflow" },
        { "last exponent read", "1e4999", unreadable },
        { "first exponent refused", "0e5000", unreadable },
        { "largest 32-bit hexadecimal", "$7FFFFFFF/1", 2147483647.0 },
        { "hexadecimal sign bit", "$80000000/1", -2147483648.0 },
        { "all 32 bits", "$FFFFFFFF/1", -1.0 },
        { "hexadecimal past 32 bits", "$100000000/1", unreadable },
        { "hexadecimal 2^32 with leading zeros", "$0000100000000/1", unreadable },
        { "hexadecimal quotient past the 32-bit range", "$80000000/$FFFFFFFF", 2147483648.0 },
        { "hexadecimal whole part and fraction", "$7FFFFFFF $1/$2", 2147483647.5 },
        { "hexadecimal whole part with all bits", "$FFFFFFFF 1/2", -0.5 },
        { "hexadecimal denominator zero", "$7FFFFFFF/$0", std::nullopt,
            "Floating point division by zero" },
        { "decimal past 32 bits in a fraction", "4294967296/1", unreadable },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        try {
            const double value = engine::ReadLength(row.text, '.');
            // Wrapping the value lets a row that expects no value fail as a plain mismatch,
            // without reading an empty optional.
            EXPECT_EQ(std::optional<double>(value), row.value);
            EXPECT_EQ(row.error, nullptr);
        } catch (const engine::EConvertError &) {
            EXPECT_EQ(row.value, std::nullopt);
            // An unreadable text must not stand in for an arithmetic fault: a row that has a
            // message fails here.
            EXPECT_EQ(row.error, nullptr);
        } catch (const engine::Exception &error) {
            // ASSERT_NE ends the test at this point, because the next line would compare the
            // message with a null pointer.
            ASSERT_NE(row.error, nullptr) << error.message();
            EXPECT_EQ(error.message(), row.error);
        }
    }
}

TEST(ReadDecimal, GivesTheNearestExtendedValueForAnyNumberOfDigits)
{
    // 1 + 2^-64 lies exactly halfway between 1 and the next extended value: the tie goes to the
    // even neighbour, and one more digit far down decides it the other way.
    const std::string tie = "1.0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_EQ(engine::ReadDecimal(tie, '.'), ext("1.0"));
    // Neighbouring extended values just above 1 are 2^-63 apart, twice the 2^-64 of the tie, so
    // the extra digit has to lift the result by that whole step.
    EXPECT_EQ(
        engine::ReadDecimal(tie + "0000000000000000000001", '.'), ext("1.0") + ext("0x1p-63"));
    EXPECT_EQ(engine::ReadDecimal("0.1", '.'), ext("0.1"));
    EXPECT_EQ(engine::ReadDecimal("16.1", '.'), ext("16.1"));
    // Thirty digits need more than the 64 bits of an extended significand, so this number cannot
    // be held exactly and has to be rounded.
    EXPECT_EQ(engine::ReadDecimal("123456789012345678901234567890", '.'),
        ext("123456789012345678901234567890.0"));
}

// The limit looks at the written exponent before the value counts: zero is read with 4999 and
// refused with 5000. It holds for positive exponents only; very negative ones give zero or, with
// enough digits before them, an ordinary value.
TEST(ReadDecimal, ExponentLimitAppliesToTheExponentAsWritten)
{
    EXPECT_EQ(engine::ReadDecimal("0e4999", '.'), ext("0.0"));
    EXPECT_EQ(engine::ReadDecimal("0e5000", '.'), std::nullopt);
    EXPECT_EQ(engine::ReadDecimal("1e5000", '.'), std::nullopt);
    EXPECT_EQ(engine::ReadDecimal("1e-5000", '.'), ext("0.0"));
    EXPECT_EQ(engine::ReadDecimal("1e-99999999999999999999", '.'), ext("0.0"));
    // Many digits can bring a tiny exponent back into range.
    EXPECT_EQ(engine::ReadDecimal("1" + std::string(6000, '0') + "e-6000", '.'), ext("1.0"));
    // The largest extended value is read; the next decimal that rounds past it is not.
    EXPECT_EQ(
        engine::ReadDecimal("1.18973149535723176502e4932", '.'), ext("0xffffffffffffffffp16320"));
    EXPECT_EQ(engine::ReadDecimal("1.18973149535723176509e4932", '.'), std::nullopt);
}

TEST(ReadInteger, AcceptsDecimalAndHexadecimalWholeNumbers)
{
    struct Row
    {
        const char *text;
        std::int32_t expected;
    };
    // The range is judged by value and not by the number of digits, so leading zeros are free in
    // both notations. Eight hexadecimal digits fill all 32 bits and the top bit becomes the sign:
    // $80000000 is the smallest integer and $FFFFFFFF is -1.
    const Row valid[] = {
        { "0", 0 },
        { "-12", -12 },
        { "+7", 7 },
        { "2147483647", 2147483647 },
        { "-2147483648", INT32_MIN },
        { "000000000002147483647", 2147483647 },
        { "$ff", 255 },
        { "$FF", 255 },
        { "$FFFFFFFF", -1 },
        { "$80000000", INT32_MIN },
        { "$000000001", 1 },
    };
    for (const Row &row : valid) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(engine::ReadInteger(row.text), row.expected);
    }
    // Nothing is trimmed here: " 1" fails, although ReadLength accepts spaces around a decimal. A
    // sign cannot be combined with the dollar on either side of it, and the dollar is the only
    // hexadecimal prefix, so "0x10" fails as well.
    for (const char *text : { "", "+", "-", "2147483648", "-2147483649", "99999999999999999999",
             "1.0", "$", "$100000000", "$g", "$-1", "-$1", "0x10", " 1" }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::ReadInteger(text), engine::EConvertError);
    }
}

// Positions count from 1, and 0 means that no separator was found. For an eighth the position is
// that of its first byte, 3 in "10" plus five eighths; two of its three bytes alone do not count,
// nor does a tab.
TEST(FindWholePartEnd, FindsTheFirstSpaceOrVulgarFraction)
{
    EXPECT_EQ(engine::FindWholePartEnd("2 3/4"), 2);
    EXPECT_EQ(engine::FindWholePartEnd("1\xBD"), 2);
    EXPECT_EQ(engine::FindWholePartEnd("10\xE2\x85\x9D"), 3);
    EXPECT_EQ(engine::FindWholePartEnd("10\xE2\x85"), 0);
    EXPECT_EQ(engine::FindWholePartEnd("\xBC"), 1);
    EXPECT_EQ(engine::FindWholePartEnd("3/8"), 0);
    EXPECT_EQ(engine::FindWholePartEnd("2\t3/4"), 0);
}

// What a text gives: its value, or the class of the error it raises.
std::pair<std::optional<double>, std::optional<engine::ErrorClass>> outcome(const std::string &text)
{
    // Exactly one of the two members is set, so two texts can be compared without stating what
    // either should give.
    try {
        return { engine::ReadLength(text, '.'), std::nullopt };
    } catch (const engine::Exception &error) {
        return { std::nullopt, error.errorClass() };
    }
}

// An eighth is a separator that brings its value exactly as a half is, wherever it stands: every
// text of a few pieces around it reads as the same text with a half there, the difference of the
// two values added where the half is the fraction read, or fails alike. Comparing with the half,
// whose reading is unchanged, also shows that no text without an eighth changed its meaning.
TEST(ReadLength, ReadsAnEighthWhereverAHalfWouldBeRead)
{
    // Two pieces go before the fraction and one after it, which makes 17 * 17 * 17 = 4913 texts
    // for each eighth. The last two pieces are parts of five eighths and form that character when
    // they meet.
    const std::string pieces[] = { "", "1", "10", "-", "+", " ", "3/", "/4", "4", ".", "e", "$F",
        "x", "\xBD", "\t", "\xE2\x85", "\x9D" };
    const std::string half = "\xBD";
    for (int k = 0; k < engine::EighthCharacters; ++k) {
        const std::array<char, 3> bytes = engine::eighthBytes(k);
        // The array holds three bytes without a terminating zero, so the length has to be passed
        // along.
        const std::string eighth(bytes.data(), bytes.size());
        // What an eighth adds compared with a half: -0.375 for k = 0, 0.125 for k = 2. These
        // values are exact in binary, so the sums below can be compared for equality: 1.5 + 0.125
        // = 1.625 for "1" and five eighths.
        const double difference = (2 * k + 1) / 8.0 - 0.5;
        for (const std::string &a : pieces) {
            for (const std::string &b : pieces) {
                for (const std::string &after : pieces) {
                    const std::string before = a + b;
                    SCOPED_TRACE(
                        testing::Message() << k << ": \"" << before << "\", \"" << after << '"');
                    const auto withHalf = outcome(before + half + after);
                    const auto withEighth = outcome(before + eighth + after);
                    EXPECT_EQ(withEighth.second, withHalf.second);
                    if (!withHalf.first)
                        continue;
                    // A vulgar fraction before it was read first (the pieces can make an eighth
                    // too), and the eighth ignored with what follows.
                    bool halfIsRead = before.find(half) == std::string::npos;
                    // Any eighth, not just the one under test, may have been formed in the text
                    // before, and the first fraction character is the one that counts. In that
                    // case both texts must give the same value, and no difference is added.
                    for (int j = 0; j < engine::EighthCharacters; ++j) {
                        const std::array<char, 3> other = engine::eighthBytes(j);
                        halfIsRead = halfIsRead
                            && before.find(std::string_view(other.data(), 3)) == std::string::npos;
                    }
                    // Stops before the next line would read an empty optional.
                    ASSERT_TRUE(withEighth.first);
                    EXPECT_EQ(*withEighth.first, *withHalf.first + (halfIsRead ? difference : 0));
                }
            }
        }
    }
}

} // namespace
