/*
 * Drives the converter behind the window through fake boxes, without real widgets. A test types
 * into a FakeBox, recordEntry notes that box, and Calculate reads it, stores FYards and FMetres
 * and writes the results to the other boxes; enter does all this in one call. The checks rest on
 * what the fakes keep: texts, caret, selection, focus and textChanges, a count of writes that
 * typing does not raise. A failing Calculate throws before it writes to a box, though the stored
 * lengths may already be new.
 */
#include <engine/engine.h>
#include <support/fake_box.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using engine::Extended;
using testing_support::FakeBox;
using testing_support::FakeWindow;

using Fixture = testing_support::FakeConverter;

FakeBox &entryBox(FakeWindow &window, const std::string &name)
{
    for (FakeBox *box : window.all) {
        if (box->name() == name)
            return *box;
    }
    // A misspelt name in a row ends the test with an exception instead of letting it run on the
    // wrong box.
    throw std::logic_error(name);
}

struct CalculationRow
{
    const char *box;
    std::string typed;
    // FromYards, FromInches, FromMetres, FromCentimetres, then the four rounded-up boxes; the
    // entry box that was read keeps what was typed.
    std::array<std::string, 8> expected;
};

TEST(Calculate, FillsTheOtherSevenBoxes)
{
    // Yards round up to quarters, inches to eighths and metric lengths to tenths: 12 inches are
    // 0.333 yards, shown as 1/2, and 39.37 inches become 39 3/8. A whole number of yards or inches
    // keeps the space that would precede a fraction, as in "36 ". Zero leaves those two boxes
    // empty but gives "0" in the metric ones. Rounding does not start from the text shown: 2.54001
    // cm reads "1" inch, yet rounds up to 1 1/8.
    const CalculationRow rows[] = {
        { "FromYards", "1", { "1", "36", "0.9144036", "91.44036", "1 ", "36 ", "1", "91.5" } },
        { "FromYards", "2 3/4",
            { "2 3/4", "99", "2.5146099", "251.46099", "2 3/4", "99 ", "2.6", "251.5" } },
        { "FromInches", "3",
            { "0.0833333333333333", "3", "0.0762003", "7.62003", "1/4", "3 ", "0.1", "7.7" } },
        { "FromInches", "12",
            { "0.333333333333333", "12", "0.3048012", "30.48012", "1/2", "12 ", "0.4", "30.5" } },
        { "FromMetres", "1",
            { "1.09360899279049", "39.3699237404577", "1", "100", "1 1/4", "39 3/8", "1", "100" } },
        { "FromMetres", "0.9144036",
            { "1", "36", "0.9144036", "91.44036", "1 ", "36 ", "1", "91.5" } },
        { "FromCentimetres", "10",
            { "0.109360899279049", "3.93699237404577", "0.1", "10", "1/4", "4 ", "0.1", "10" } },
        { "FromCentimetres", "2.54001",
            { "0.0277777777777778", "1", "0.0254001", "2.54001", "1/4", "1 1/8", "0.1", "2.6" } },
        { "FromMetres", "16.1",
            { "17.6071047839269", "633.855772221369", "16.1", "1610", "17 3/4", "633 7/8", "16.2",
                "1610.1" } },
        { "FromYards", "", { "", "0", "0", "0", "", "", "0", "0" } },
        { "FromYards", "-1.5",
            { "-1.5", "-54", "-1.3716054", "-137.16054", "-1 1/2", "-54 ", "-1.4", "-137.2" } },
        { "FromMetres", "-1.53",
            { "-1.67322175896945", "-60.2359833229003", "-1.53", "-153", "-1 3/4", "-60 1/4",
                "-1.6", "-153" } },
    };
    for (const CalculationRow &row : rows) {
        SCOPED_TRACE(std::string(row.box) + " \"" + row.typed + "\"");
        // A new fixture for each row, so that no text or stored length is left over from the row
        // before.
        Fixture f;
        f.enter(entryBox(f.window, row.box), row.typed);
        EXPECT_EQ(f.window.texts(), row.expected);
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

TEST(Calculate, WritesWithTheGivenDecimalSeparator)
{
    Fixture f;
    // Must be set before enter, as the separator governs both the reading of "2,5" and the texts
    // written.
    f.converter.decimalSeparator = ',';
    f.enter(f.window.FromYards, "2,5");
    EXPECT_EQ(f.window.texts(),
        (std::array<std::string, 8> {
            "2,5", "90", "2,286009", "228,6009", "2 1/2", "90 ", "2,3", "228,7" }));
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

// Whatever fails, no box changes: a failed calculation never shows half old, half new lengths.
TEST(Calculate, FailureChangesNoBox)
{
    struct Row
    {
        const char *name;
        const char *box;
        std::string typed;
        std::string message;
        bool yardsStored;
        bool metresStored;
        bool focusOnBox;
    };
    // The rows follow the stages of a calculation: reading, storing metres, converting to yards,
    // rounding up. The two stored flags tell how far each one gets. For 1.7e308 m the yards would
    // be about 1.86e308, above the largest double of about 1.8e308, so only the metres are new.
    // 30000000 m are 3000000000 cm, above 2147483647, which fails after both lengths are stored.
    const Row rows[] = {
        { "unreadable", "FromMetres", "2 x", "Error in FromMetres box", false, false, true },
        { "division by zero", "FromYards", "1/0", "Floating point division by zero", false, false,
            false },
        { "zero by zero", "FromInches", "0/0", "Invalid floating point operation", false, false,
            false },
        { "beyond the double range", "FromCentimetres", "1e400", "Floating point overflow", false,
            false, false },
        // Read, stored, then too large for the conversion back to yards.
        { "conversion overflow", "FromMetres", "1.7e308", "Floating point overflow", false, true,
            false },
        // Read and converted, then beyond the 32-bit range of the rounded-up centimetres.
        { "beyond the rounded-up range", "FromMetres", "30000000",
            "Invalid floating point operation", true, true, false },
        { "carry past the 32-bit range", "FromMetres", "2147483647.95", "Integer overflow", true,
            true, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.enter(f.window.FromYards, "2 3/4");
        const auto before = f.window.texts();
        const Extended yards = f.converter.FYards;
        const Extended metres = f.converter.FMetres;
        for (FakeBox *box : f.window.all)
            box->textChanges = 0;
        FakeBox &box = entryBox(f.window, row.box);
        box.type(row.typed);
        // The focus starts on a box that is not being read and the caret is placed without a
        // selection, so a focus or selection found on the entry box afterwards can only come from
        // Calculate.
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
        // The typed text stays in its box for correction; the other seven must still show the
        // results for 2 3/4 yards.
        expected[f.window.indexOf(box)] = row.typed;
        EXPECT_EQ(f.window.texts(), expected);
        for (FakeBox *other : f.window.all)
            EXPECT_EQ(other->textChanges, 0) << other->name();
        // After a late failure the stored lengths are ahead of the boxes, so FYards and FMetres
        // need not match what the window shows.
        EXPECT_EQ(f.converter.FYards != yards, row.yardsStored);
        EXPECT_EQ(f.converter.FMetres != metres, row.metresStored);
        // Only an unreadable text moves the focus, to select the text for correction.
        EXPECT_EQ(box.hasFocus(), row.focusOnBox);
        EXPECT_EQ(box.hasSelection(), row.focusOnBox);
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
