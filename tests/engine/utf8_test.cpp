#include <engine/utf8.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string hex(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

std::string utf8Of(char32_t codePoint)
{
    char bytes[4];
    return std::string(bytes, engine::writeUtf8(codePoint, bytes));
}

// Every scalar value goes there and back through its own bytes, and only the shortest form of
// each is read: the bytes of the neighbouring lengths are rejected at their lead.
TEST(Utf8, EveryScalarValueReadsBackFromItsBytes)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string bytes = utf8Of(c);
        const std::size_t expectedSize = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        ASSERT_EQ(bytes.size(), expectedSize) << hex(c);
        const engine::Utf8Character read = engine::readUtf8(bytes + "1");
        ASSERT_EQ(read.codePoint, std::optional<char32_t>(c)) << hex(c);
        ASSERT_EQ(read.size, bytes.size()) << hex(c);
        ASSERT_EQ(engine::utf16Length(bytes), c > 0xFFFF ? 2u : 1u) << hex(c);
    }
}

TEST(Utf8, WritesTheBytesOfEachLength)
{
    const struct
    {
        const char *name;
        char32_t codePoint;
        std::string_view bytes;
    } rows[] = {
        { "ASCII digit", 0x31, "1" },
        { "last of one byte", 0x7F, "\x7F" },
        { "vulgar half", 0xBD, "\xC2\xBD" },
        { "last of two bytes", 0x7FF, "\xDF\xBF" },
        { "euro sign", 0x20AC, "\xE2\x82\xAC" },
        { "replacement character", 0xFFFD, "\xEF\xBF\xBD" },
        { "first of four bytes", 0x10000, "\xF0\x90\x80\x80" },
        { "last scalar value", 0x10FFFF, "\xF4\x8F\xBF\xBF" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf8Of(row.codePoint), row.bytes);
        // Into a buffer of unsigned bytes, as the page's answer is written.
        unsigned char buffer[4] = {};
        const unsigned char *end = engine::writeUtf8(row.codePoint, buffer);
        EXPECT_EQ(std::string_view(reinterpret_cast<const char *>(buffer),
                      static_cast<std::size_t>(end - buffer)),
            row.bytes);
    }
}

// Each byte that begins no well-formed character is skipped alone, so a reader gives one
// replacement per byte, whatever the C library's own decoder would have taken.
TEST(Utf8, SkipsOneByteOfWhatIsNotWellFormed)
{
    const struct
    {
        const char *name;
        std::string_view bytes;
    } rows[] = {
        { "continuation byte alone", "\xBD" },
        // \x31 is the digit 1.
        { "Latin-1 half before a digit", "\xBD\x31" },
        { "overlong two bytes", "\xC0\xB1" },
        { "overlong two bytes, C1", "\xC1\xBF" },
        { "overlong three bytes", "\xE0\x9F\xBF" },
        { "overlong four bytes", "\xF0\x8F\xBF\xBF" },
        { "encoded high surrogate", "\xED\xA0\x80" },
        { "encoded low surrogate", "\xED\xBF\xBF" },
        { "just beyond U+10FFFF", "\xF4\x90\x80\x80" },
        { "lead beyond U+10FFFF", "\xF5\xB7\xB7\xB7" },
        { "five-byte form", "\xF8\x88\x80\x80\x80" },
        { "byte FF", "\xFF" },
        { "two-byte form cut off at the end", "\xC2" },
        { "three-byte form cut off at the end", "\xE2\x82" },
        { "three-byte form cut off before a digit", "\xE2\x82\x31" },
        { "four-byte form cut off before a space", "\xF0\x9F\x98 " },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const engine::Utf8Character read = engine::readUtf8(row.bytes);
        EXPECT_EQ(read.codePoint, std::nullopt);
        EXPECT_EQ(read.size, 1u);
    }
}

} // namespace
