#include <engine/short_text.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using engine::ShortText;

// Only ever made by name from a text: no longer text becomes one unseen.
static_assert(!std::is_convertible_v<std::string_view, ShortText>);
static_assert(!std::is_convertible_v<const char *, ShortText>);

// Every write past the room fails, in this build as in any other, and leaves the text as it was
// before that write.
TEST(ShortText, RefusesEveryWritePastItsRoom)
{
    const std::string full(ShortText::Capacity, '7');
    const struct
    {
        const char *name;
        std::function<void(ShortText &)> write;
    } rows[] = {
        { "push_back", [](ShortText &text) { text.push_back('1'); } },
        { "prepend", [](ShortText &text) { text.prepend('-'); } },
        { "append", [](ShortText &text) { text.append("1"); } },
        { "writer, a byte", [](ShortText &text) { ShortText::Writer(text).put('1'); } },
        { "writer, bytes", [](ShortText &text) { ShortText::Writer(text).put("1", 1); } },
        { "writer, a run", [](ShortText &text) { ShortText::Writer(text).fill('0', 1); } },
        { "writer, an integer", [](ShortText &text) { ShortText::Writer(text).integer(5); } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ShortText text(full);
        EXPECT_THROW(row.write(text), std::length_error);
        EXPECT_EQ(text, full);
        // One byte short of full, the same write fits.
        ShortText shorter(std::string_view(full).substr(1));
        EXPECT_NO_THROW(row.write(shorter));
        EXPECT_EQ(shorter.size(), ShortText::Capacity);
    }
    EXPECT_THROW(ShortText(full + "7"), std::length_error);
}

TEST(ShortText, CopiesItsTextWithItsRoom)
{
    char out[ShortText::CopyRoom + 1];
    out[ShortText::CopyRoom] = 'x';
    const ShortText text("2.5146099");
    char *end = text.copyTo(out);
    EXPECT_EQ(std::string(out, end), "2.5146099");
    // Nothing beyond the room it takes.
    EXPECT_EQ(out[ShortText::CopyRoom], 'x');
}

} // namespace
