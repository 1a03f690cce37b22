// A pasted text of a million bytes is read whole: every digit counts, and what cannot be read
// gives the box's error like any other text. (How the time grows with the length is shown by the
// long-text benchmarks, not here.)

#include <engine/engine.h>
#include <support/extended_values.h>
#include <support/fake_box.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using testing_support::ext;

using testing_support::FakeBox;
using testing_support::FakeWindow;

constexpr std::size_t Million = 1'000'000;

TEST(LongInput, EveryDigitOfAMillionCounts)
{
    // 1 + 2^-64 lies halfway between 1 and the next extended value.
    const std::string tie = "1.0000000000000000000542101086242752217003726400434970855712890625";
    const std::string zeros(Million, '0');
    EXPECT_EQ(engine::ReadDecimal(tie + zeros, '.'), ext("1.0"));
    EXPECT_EQ(engine::ReadDecimal(tie + zeros + "1", '.'), ext("1.0") + ext("0x1p-63"));
    EXPECT_EQ(engine::ReadDecimal("1" + zeros + "e-1000000", '.'), ext("1.0"));
    EXPECT_EQ(engine::ReadDecimal(std::string(Million, '9') + "e-1000000", '.'), ext("1.0"));
}

struct Fixture : testing_support::FakeConverter
{
    // Types `text` into entry box `index`, presses Enter there; the error's message, if any.
    std::string enter(std::size_t index, const std::string &text)
    {
        try {
            FakeConverter::enter(*window.all[index], text);
            return {};
        } catch (const engine::Exception &error) {
            return error.message();
        }
    }
};

// In every entry box, a million-byte text shows what its short equivalent shows.
TEST(LongInput, AMillionBytesInAnyBoxCalculateLikeTheShortText)
{
    struct Row
    {
        const char *shape;
        std::string text;
        std::string equivalent;
    };
    const Row rows[] = {
        { "spaces around a decimal",
            std::string(Million / 2, ' ') + "2.5" + std::string(Million / 2, ' '), "2.5" },
        { "spaces in a mixed number", "2" + std::string(Million, ' ') + "3/4", "2 3/4" },
        { "zeros in a denominator", "1/" + std::string(Million, '0') + "8", "1/8" },
        { "leading zeros", std::string(Million, '0') + "16.1", "16.1" },
        { "fraction digits", "0.5" + std::string(Million, '0'), "0.5" },
        { "vulgar half and anything after it", "1\xBD" + std::string(Million, 'x'), "1.5" },
    };
    for (const Row &row : rows) {
        for (std::size_t index = 0; index < 4; ++index) {
            Fixture expected;
            ASSERT_EQ(expected.enter(index, row.equivalent), "");
            Fixture actual;
            SCOPED_TRACE(std::string(row.shape) + " in " + actual.window.all[index]->name());
            EXPECT_EQ(actual.enter(index, row.text), "");
            auto texts = expected.window.texts();
            texts[index] = row.text;
            EXPECT_EQ(actual.window.texts(), texts);
        }
    }
}

TEST(LongInput, AMillionBytesThatCannotBeReadGiveTheBoxError)
{
    struct Row
    {
        const char *shape;
        std::string text;
        const char *message;
    };
    const Row rows[] = {
        { "whole digits beyond every range", std::string(Million, '7'), "Error in %s box" },
        { "separators", std::string(Million, '.'), "Error in %s box" },
        { "slashes", std::string(Million, '/'), "Error in %s box" },
        { "digits of a value beyond the double range", "1" + std::string(Million, '0') + "e-999600",
            "Floating point overflow" },
        { "zero over a million zeros", "0/" + std::string(Million, '0'),
            "Invalid floating point operation" },
    };
    for (const Row &row : rows) {
        for (std::size_t index = 0; index < 4; ++index) {
            Fixture c;
            const std::string name = c.window.all[index]->name();
            SCOPED_TRACE(std::string(row.shape) + " in " + name);
            std::string message = row.message;
            if (const std::size_t at = message.find("%s"); at != std::string::npos)
                message.replace(at, 2, name);
            EXPECT_EQ(c.enter(index, row.text), message);
            std::array<std::string, 8> unchanged {};
            unchanged[index] = row.text;
            EXPECT_EQ(c.window.texts(), unchanged);
        }
    }
}

} // namespace
