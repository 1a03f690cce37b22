/*
 * Checks ConvertLength through both of its forms: the one that returns a Conversion, and the one
 * that writes into yards, metres and texts supplied by the caller. Tables of typed texts cover
 * successful conversions, reading errors labelled with a box name, and arithmetic errors that
 * carry no label. Successful results are also compared with a FakeConverter given the same text
 * and separator, so the function and the form's own path must agree. The last test uses the second
 * form to see what a failure leaves behind.
 */
#include <engine/engine.h>
#include <support/fake_box.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using engine::Conversion;
using engine::ConvertLength;
using engine::Extended;
using engine::Unit;

// The eight texts in the order of the form: the entry boxes, then the rounded-up ones.
std::array<std::string, 8> textsOf(const Conversion &conversion)
{
    std::array<std::string, 8> texts;
    // The index is not checked, so forEach must visit no more than eight texts; boxes it did not
    // reach would stay empty.
    std::size_t i = 0;
    conversion.texts.forEach([&](const engine::ShortText &text) { texts[i++] = text; });
    return texts;
}

TEST(ConvertLength, GivesTheLengthsTheValueReadAndTheTextsOfTheOtherBoxes)
{
    struct Row
    {
        Unit unit;
        std::string typed;
        char separator;
        double read;
        std::array<std::string, 8> texts;
    };
    // The box typed into has an empty text, as it is not to be overwritten. In the first row 2.75
    // yards times 36 gives 99 inches, and 99 times 2.54001 gives 251.46099 centimetres, rounded up
    // to 251.5. The row with the single byte for ½ reads as -1 + 1/2 = -0.5, because the minus
    // sign covers only the whole number. Negative lengths round away from zero, -45.72018 to
    // -45.8, and an empty text reads as 0.
    const Row rows[] = {
        { Unit::Yards, "2 3/4", '.', 2.75,
            { "", "99", "2.5146099", "251.46099", "2 3/4", "99 ", "2.6", "251.5" } },
        { Unit::Inches, "3", '.', 3,
            { "0.0833333333333333", "", "0.0762003", "7.62003", "1/4", "3 ", "0.1", "7.7" } },
        { Unit::Metres, " 16,1 ", ',', 16.1,
            { "17,6071047839269", "633,855772221369", "", "1610", "17 3/4", "633 7/8", "16,2",
                "1610,1" } },
        { Unit::Centimetres, "2.54001", '.', 2.54001,
            { "0.0277777777777778", "1", "0.0254001", "", "1/4", "1 1/8", "0.1", "2.6" } },
        { Unit::Yards, "-1\xBD", '.', -0.5,
            { "", "-18", "-0.4572018", "-45.72018", "-1/2", "-18 ", "-0.5", "-45.8" } },
        { Unit::Inches, "", '.', 0, { "0", "", "0", "0", "", "", "0", "0" } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(engine::BoxNames.entry(row.unit));
        SCOPED_TRACE(row.typed);
        const Conversion conversion = ConvertLength(row.unit, row.typed, row.separator);
        EXPECT_EQ(conversion.read, row.read);
        EXPECT_EQ(textsOf(conversion), row.texts);
        // The lengths are those the window's Calculate stores.
        testing_support::FakeConverter f;
        // Set before the text is entered, so that both sides work with the same separator.
        f.converter.decimalSeparator = row.separator;
        // The unit's number serves as the index, so the order of Unit must match the order of the
        // entry boxes in `all`.
        f.enter(*f.window.all[static_cast<std::size_t>(row.unit)], row.typed);
        EXPECT_EQ(conversion.yards, f.converter.FYards);
        EXPECT_EQ(conversion.metres, f.converter.FMetres);
    }
}

TEST(ConvertLength, LabelsAnUnreadableTextWithTheEntryBoxOfItsUnit)
{
    for (const Unit unit : { Unit::Yards, Unit::Inches, Unit::Metres, Unit::Centimetres }) {
        const std::string box(engine::BoxNames.entry(unit));
        SCOPED_TRACE(box);
        try {
            ConvertLength(unit, "2 x", '.');
            // Reached only if nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining units are still tried.
            ADD_FAILURE() << "read an unreadable text";
        } catch (const engine::EConvertError &error) {
            EXPECT_EQ(error.message(), "Error in " + box + " box");
            EXPECT_EQ(error.boxName(), box);
        }
        // Read with the other separator, a decimal is no length either.
        EXPECT_THROW(ConvertLength(unit, "2.5", ','), engine::EConvertError);
    }
}

TEST(ConvertLength, RaisesTheEngineErrorsUnlabelled)
{
    struct Row
    {
        Unit unit;
        std::string typed;
        std::string message;
    };
    // Zero divided by zero has a message of its own, apart from other divisions by zero. 30000000
    // metres are 3000000000 centimetres, above the 32-bit limit of 2147483647.
    const Row rows[] = {
        { Unit::Yards, "1/0", "Floating point division by zero" },
        { Unit::Inches, "0/0", "Invalid floating point operation" },
        { Unit::Centimetres, "1e400", "Floating point overflow" },
        { Unit::Metres, "1.7e308", "Floating point overflow" },
        { Unit::Metres, "30000000", "Invalid floating point operation" },
        { Unit::Metres, "2147483647.95", "Integer overflow" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        try {
            ConvertLength(row.unit, row.typed, '.');
            ADD_FAILURE() << "converted without error";
        } catch (const engine::EConvertError &) {
            // This handler stands before the one for Exception, so that a reading error is
            // reported as such and not merely compared by its message.
            ADD_FAILURE() << "a reading error";
        } catch (const engine::Exception &error) {
            EXPECT_EQ(error.message(), row.message);
        }
    }
}

// Into a conversion already holding a length, a failure keeps what was stored before it.
TEST(ConvertLength, KeepsWhatWasStoredBeforeAFailure)
{
    struct Row
    {
        Unit unit;
        std::string typed;
        bool yardsStored;
        bool metresStored;
    };
    const Row rows[] = {
        { Unit::Metres, "2 x", false, false },
        { Unit::Yards, "1/0", false, false },
        // Read and stored, then too large to convert to yards.
        { Unit::Metres, "1.7e308", false, true },
        // Both stored, then beyond the 32-bit range of the rounded-up centimetres.
        { Unit::Metres, "30000000", true, true },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        // Starts from known lengths, 2.75 yards and 2.5146099 metres, so that a replaced value can
        // be told from one left alone.
        Conversion conversion = ConvertLength(Unit::Yards, "2 3/4", '.');
        const Extended yards = conversion.yards;
        const Extended metres = conversion.metres;
        // This form writes straight into the caller's variables, so what it stored outlives the
        // exception; a returned Conversion would be lost with it.
        EXPECT_ANY_THROW(ConvertLength(
            row.unit, row.typed, '.', conversion.yards, conversion.metres, conversion.texts));
        // Storing is detected only as a change, so a new row must not use a length equal to the
        // starting one.
        EXPECT_EQ(conversion.yards != yards, row.yardsStored);
        EXPECT_EQ(conversion.metres != metres, row.metresStored);
    }
}

} // namespace
