#include <engine/engine.h>
#include <support/fake_box.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using engine::Conversion;
using engine::ConvertLength;
using engine::ErrorCause;
using engine::Extended;
using engine::Unit;
using testing_support::FakeBox;
using testing_support::FakeWindow;

using Fixture = testing_support::FakeConverter;

FakeBox &entryBox(FakeWindow &window, Unit unit)
{
    return *window.all[static_cast<std::size_t>(unit)];
}

// The eight texts of a conversion in the order of the form: the entry boxes, then the rounded-up.
std::array<std::string, 8> textsOf(const Conversion &conversion)
{
    std::array<std::string, 8> texts;
    std::size_t i = 0;
    conversion.texts.forEach([&](const engine::ShortText &text) { texts[i++] = text; });
    return texts;
}

// One table for both ways into a conversion: Calculate through the window's boxes, and
// ConvertLength, which the command line and the page call. Both give the same seven texts; the
// entry box that was read keeps what was typed in the window, and ConvertLength leaves its text
// empty and gives the value read instead.
struct CalculationRow
{
    Unit unit;
    std::string typed;
    char separator;
    double read;
    // FromYards, FromInches, FromMetres, FromCentimetres, then the four rounded-up boxes; the
    // entry box that was read keeps what was typed.
    std::array<std::string, 8> expected;
};

const CalculationRow calculations[] = {
    { Unit::Yards, "1", '.', 1, { "1", "36", "0.9144036", "91.44036", "1 ", "36 ", "1", "91.5" } },
    { Unit::Yards, "2 3/4", '.', 2.75,
        { "2 3/4", "99", "2.5146099", "251.46099", "2 3/4", "99 ", "2.6", "251.5" } },
    { Unit::Inches, "3", '.', 3,
        { "0.0833333333333333", "3", "0.0762003", "7.62003", "1/4", "3 ", "0.1", "7.7" } },
    { Unit::Inches, "12", '.', 12,
        { "0.333333333333333", "12", "0.3048012", "30.48012", "1/2", "12 ", "0.4", "30.5" } },
    { Unit::Metres, "1", '.', 1,
        { "1.09360899279049", "39.3699237404577", "1", "100", "1 1/4", "39 3/8", "1", "100" } },
    { Unit::Metres, "0.9144036", '.', 0.9144036,
        { "1", "36", "0.9144036", "91.44036", "1 ", "36 ", "1", "91.5" } },
    { Unit::Centimetres, "10", '.', 10,
        { "0.109360899279049", "3.93699237404577", "0.1", "10", "1/4", "4 ", "0.1", "10" } },
    { Unit::Centimetres, "2.54001", '.', 2.54001,
        { "0.0277777777777778", "1", "0.0254001", "2.54001", "1/4", "1 1/8", "0.1", "2.6" } },
    { Unit::Metres, "16.1", '.', 16.1,
        { "17.6071047839269", "633.855772221369", "16.1", "1610", "17 3/4", "633 7/8", "16.2",
            "1610.1" } },
    // The decimal comma, read and written, with spaces around the typed text.
    { Unit::Metres, " 16,1 ", ',', 16.1,
        { "17,6071047839269", "633,855772221369", " 16,1 ", "1610", "17 3/4", "633 7/8", "16,2",
            "1610,1" } },
    { Unit::Yards, "2,5", ',', 2.5,
        { "2,5", "90", "2,286009", "228,6009", "2 1/2", "90 ", "2,3", "228,7" } },
    // An empty box reads as nought, whose rounded-up yards and inches are empty.
    { Unit::Yards, "", '.', 0, { "", "0", "0", "0", "", "", "0", "0" } },
    { Unit::Inches, "", '.', 0, { "0", "", "0", "0", "", "", "0", "0" } },
    { Unit::Yards, "-1.5", '.', -1.5,
        { "-1.5", "-54", "-1.3716054", "-137.16054", "-1 1/2", "-54 ", "-1.4", "-137.2" } },
    { Unit::Yards, "-1\xBD", '.', -0.5,
        { "-1\xBD", "-18", "-0.4572018", "-45.72018", "-1/2", "-18 ", "-0.5", "-45.8" } },
    { Unit::Metres, "-1.53", '.', -1.53,
        { "-1.67322175896945", "-60.2359833229003", "-1.53", "-153", "-1 3/4", "-60 1/4", "-1.6",
            "-153" } },
};

std::string traceOf(Unit unit, const std::string &typed, char separator)
{
    return std::string(engine::BoxNames.entry(unit)) + " \"" + typed + "\" with '" + separator
        + "'";
}

TEST(Calculate, FillsTheOtherSevenBoxes)
{
    for (const CalculationRow &row : calculations) {
        SCOPED_TRACE(traceOf(row.unit, row.typed, row.separator));
        Fixture f;
        f.converter.decimalSeparator = row.separator;
        f.enter(entryBox(f.window, row.unit), row.typed);
        EXPECT_EQ(f.window.texts(), row.expected);
    }
}

TEST(ConvertLength, GivesTheValueReadAndTheTextsOfTheOtherBoxes)
{
    for (const CalculationRow &row : calculations) {
        SCOPED_TRACE(traceOf(row.unit, row.typed, row.separator));
        const Conversion conversion = ConvertLength(row.unit, row.typed, row.separator);
        EXPECT_EQ(conversion.read, row.read);
        auto expected = row.expected;
        expected[static_cast<std::size_t>(row.unit)].clear();
        EXPECT_EQ(textsOf(conversion), expected);
    }
}

TEST(Calculate, KeepsWhatWasTypedAndRestoresFocusAndCaret)
{
    Fixture f;
    f.window.FromYards.type("2 3/4");
    f.window.FromYards.placeCaret(2);
    // As after Calculate was clicked: the focus is elsewhere and the box was recorded on leaving.
    f.window.focused = &f.window.RoundedYards;
    // Calculate works on the recorded box, not on the focused one, so the record has to be made
    // before the call and after the caret is placed.
    f.converter.recordEntry(f.window.FromYards);
    f.converter.Calculate();
    EXPECT_EQ(f.window.FromYards.text(), "2 3/4");
    EXPECT_EQ(f.window.FromYards.textChanges, 0);
    EXPECT_TRUE(f.window.FromYards.hasFocus());
    EXPECT_EQ(f.window.FromYards.cursor(), 2);
    EXPECT_FALSE(f.window.FromYards.hasSelection());

    // A recorded caret beyond a now shorter text goes to its end.
    f.window.FromYards.type("1");
    // Set by hand because recordEntry is not called again; FromYards is still the recorded box.
    // The text "1" has length 1, so caret 5 becomes 1.
    f.converter.FCaretPos = 5;
    f.converter.Calculate();
    EXPECT_EQ(f.window.FromYards.cursor(), 1);
}

TEST(Calculate, LeavesUnchangedTextsAlone)
{
    Fixture f;
    f.enter(f.window.FromYards, "1");
    for (FakeBox *box : f.window.all)
        box->textChanges = 0;
    // The same length as 1 yard, entered in another unit. All eight texts come out as they already
    // stand, so a write here would mean that Calculate sets a text without comparing it first.
    f.enter(f.window.FromMetres, "0.9144036");
    for (FakeBox *box : f.window.all) {
        SCOPED_TRACE(box->name());
        EXPECT_EQ(box->textChanges, 0);
    }
}

TEST(Calculate, DoesNothingBeforeAnEntryBoxIsRecorded)
{
    Fixture f;
    f.window.FromYards.type("abc");
    f.converter.Calculate();
    // A rounded-up box is not accepted as an entry box, so the second Calculate still has nothing
    // to read.
    f.converter.recordEntry(f.window.RoundedYards);
    f.converter.Calculate();
    for (FakeBox *box : f.window.all)
        EXPECT_EQ(box->textChanges, 0);
    EXPECT_EQ(f.window.focusMoves, 0);
}

// The failures, one table for both ways in. An unreadable text is raised as the entry box's
// EConvertError, the others as the engine's errors unlabelled; what was stored before the failure
// stays stored.
struct FailureRow
{
    const char *name;
    Unit unit;
    std::string typed;
    char separator;
    std::string message;
    bool unreadable;
    bool yardsStored;
    bool metresStored;
    // What led to it, which the class alone does not tell: "Invalid floating point operation"
    // comes from 0/0 and from a length too large alike; and the hint for it in English.
    ErrorCause cause;
    std::string hint;
};

const std::string zeroBelowTheLine = "A fraction cannot have 0 below the line.";
const std::string tooLarge = "The length is too large to convert.";

const FailureRow failures[] = {
    { "unreadable yards", Unit::Yards, "2 x", '.', "Error in FromYards box", true, false, false,
        ErrorCause::UnreadableEntry,
        "Type a length such as \"2.75\", \"3/8\" or \"2 3/4\" in the Yards box." },
    { "unreadable inches", Unit::Inches, "2 x", '.', "Error in FromInches box", true, false, false,
        ErrorCause::UnreadableEntry,
        "Type a length such as \"2.75\", \"3/8\" or \"2 3/4\" in the Inches box." },
    { "unreadable metres", Unit::Metres, "2 x", '.', "Error in FromMetres box", true, false, false,
        ErrorCause::UnreadableEntry,
        "Type a length such as \"2.75\", \"3/8\" or \"2 3/4\" in the Metres box." },
    { "unreadable centimetres", Unit::Centimetres, "2 x", '.', "Error in FromCentimetres box", true,
        false, false, ErrorCause::UnreadableEntry,
        "Type a length such as \"2.75\", \"3/8\" or \"2 3/4\" in the Centimetres box." },
    // The hint's decimal is written with the separator the entry is read with.
    { "a point read with the comma", Unit::Yards, "2.5", ',', "Error in FromYards box", true, false,
        false, ErrorCause::UnreadableEntry,
        "Type a length such as \"2,75\", \"3/8\" or \"2 3/4\" in the Yards box." },
    { "division by zero", Unit::Yards, "1/0", '.', "Floating point division by zero", false, false,
        false, ErrorCause::ZeroDenominator, zeroBelowTheLine },
    { "zero by zero", Unit::Inches, "0/0", '.', "Invalid floating point operation", false, false,
        false, ErrorCause::ZeroDenominator, zeroBelowTheLine },
    { "beyond the double range", Unit::Centimetres, "1e400", '.', "Floating point overflow", false,
        false, false, ErrorCause::TooLarge, tooLarge },
    // Read, stored, then too large for the conversion back to yards.
    { "conversion overflow", Unit::Metres, "1.7e308", '.', "Floating point overflow", false, false,
        true, ErrorCause::TooLarge, tooLarge },
    // Read and converted, then beyond the 32-bit range of the rounded-up centimetres.
    { "beyond the rounded-up range", Unit::Metres, "30000000", '.',
        "Invalid floating point operation", false, true, true, ErrorCause::TooLarge, tooLarge },
    { "carry past the 32-bit range", Unit::Metres, "2147483647.95", '.', "Integer overflow", false,
        true, true, ErrorCause::TooLarge, tooLarge },
};

// Whatever fails, no box changes: a failed calculation never shows half old, half new lengths.
TEST(Calculate, FailureChangesNoBox)
{
    for (const FailureRow &row : failures) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.enter(f.window.FromYards, "2 3/4");
        f.converter.decimalSeparator = row.separator;
        const auto before = f.window.texts();
        const Extended yards = f.converter.FYards;
        const Extended metres = f.converter.FMetres;
        for (FakeBox *box : f.window.all)
            box->textChanges = 0;
        FakeBox &box = entryBox(f.window, row.unit);
        box.type(row.typed);
        f.window.focused = &f.window.RoundedMetres;
        box.placeCaret(1);
        f.converter.recordEntry(box);
        try {
            f.converter.Calculate();
            ADD_FAILURE() << "calculated without error";
        } catch (const engine::Exception &error) {
            EXPECT_EQ(error.message(), row.message);
        }
        auto expected = before;
        expected[f.window.indexOf(box)] = row.typed;
        EXPECT_EQ(f.window.texts(), expected);
        for (FakeBox *other : f.window.all)
            EXPECT_EQ(other->textChanges, 0) << other->name();
        EXPECT_EQ(f.converter.FYards != yards, row.yardsStored);
        EXPECT_EQ(f.converter.FMetres != metres, row.metresStored);
        // Only an unreadable text moves the focus, to select the text for correction.
        EXPECT_EQ(box.hasFocus(), row.unreadable);
        EXPECT_EQ(box.hasSelection(), row.unreadable);
    }
}

// What a failure leaves stored is seen in Calculate's FYards and FMetres above; ConvertLength
// gives no conversion at all.
TEST(ConvertLength, RaisesTheFailures)
{
    for (const FailureRow &row : failures) {
        SCOPED_TRACE(row.name);
        try {
            ConvertLength(row.unit, row.typed, row.separator);
            ADD_FAILURE() << "converted without error";
        } catch (const engine::EConvertError &error) {
            EXPECT_TRUE(row.unreadable) << "a reading error";
            EXPECT_EQ(error.message(), row.message);
            EXPECT_EQ(error.boxName(), engine::BoxNames.entry(row.unit));
            EXPECT_EQ(error.cause(), row.cause);
            EXPECT_EQ(error.hint(row.separator).english(), row.hint);
        } catch (const engine::Exception &error) {
            EXPECT_FALSE(row.unreadable) << "no reading error";
            EXPECT_EQ(error.message(), row.message);
            EXPECT_EQ(error.boxName(), "");
            EXPECT_EQ(error.cause(), row.cause);
            EXPECT_EQ(error.hint(row.separator).english(), row.hint);
        }
    }
}

TEST(Calculate, LargestMetricLengthTheRoundedUpBoxesShow)
{
    Fixture f;
    // 21474836.47 m are 2147483647 cm, the largest signed 32-bit integer. One centimetre more
    // gives 2147483648 and raises EInvalidOp.
    f.enter(f.window.FromMetres, "21474836.47");
    EXPECT_EQ(f.window.Roundedcm.text(), "2147483647");
    EXPECT_THROW(f.enter(f.window.FromMetres, "21474836.48"), engine::EInvalidOp);
}

} // namespace
