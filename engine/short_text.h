#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// A text of at most 31 bytes held in place, as the engine's texts of a length are: made, passed
// on and copied without the heap or a call, which for texts this short would cost more than
// making them. Reads as a std::string_view; converts to a std::string where one is kept. The
// calculation writes each text where it is kept (the write... routines): a copy of a text just
// written byte by byte waits for those bytes to reach the cache first.
//
// Every way of writing into it checks the room before it writes, in every build: a text that
// does not fit is a fault of the program, raised as std::length_error with nothing written past
// the room.
class ShortText
{
public:
    static constexpr std::size_t Capacity = 31;

    constexpr ShortText() = default;
    // From a text that fits ("1/4", ""); only ever asked for by name, so that no longer text
    // becomes one unseen.
    constexpr explicit ShortText(std::string_view text) { append(text); }

    constexpr const char *data() const { return bytes; }
    constexpr std::size_t size() const { return length; }
    constexpr bool empty() const { return length == 0; }
    constexpr std::string_view view() const { return { bytes, length }; }
    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    constexpr void push_back(char c)
    {
        need(1);
        bytes[length++] = c;
    }
    constexpr void clear() { length = 0; }
    constexpr void prepend(char c)
    {
        need(1);
        for (std::size_t i = length; i > 0; --i)
            bytes[i] = bytes[i - 1];
        bytes[0] = c;
        ++length;
    }
    constexpr void append(std::string_view text)
    {
        need(text.size());
        for (const char c : text)
            bytes[length++] = c;
    }

    // Writes on at the end of a text, for the routines that make a text byte by byte: each write
    // checks the room first, and the text ends where the writer stopped once it goes.
    class Writer
    {
    public:
        explicit Writer(ShortText &text)
            : text(text)
            , at(text.bytes + text.length)
        {
        }
        ~Writer() { text.length = static_cast<std::uint8_t>(at - text.bytes); }
        Writer(const Writer &) = delete;
        Writer &operator=(const Writer &) = delete;

        void put(char c)
        {
            room(1);
            *at++ = c;
        }
        void put(const char *from, std::size_t count)
        {
            room(count);
            for (std::size_t i = 0; i < count; ++i)
                *at++ = from[i];
        }
        void fill(char c, std::size_t count)
        {
            room(count);
            for (std::size_t i = 0; i < count; ++i)
                *at++ = c;
        }
        // The decimal digits of `n`, with a minus sign below zero.
        template <typename Integer> void integer(Integer n)
        {
            const std::to_chars_result written = std::to_chars(at, text.bytes + Capacity, n);
            if (written.ec != std::errc())
                tooLong();
            at = written.ptr;
        }

    private:
        void room(std::size_t count)
        {
            if (count > static_cast<std::size_t>(text.bytes + Capacity - at))
                tooLong();
        }

        ShortText &text;
        char *at;
    };

    // The room a copy by copyTo takes.
    static constexpr std::size_t CopyRoom = Capacity;
    // Copies the text to `out`, which has room for CopyRoom bytes, and gives the end of the text
    // there. The whole room is copied, a fixed size and so inline, where a copy of the text's own
    // length would be a call; what follows the text there is to be written over.
    char *copyTo(char *out) const
    {
        std::memcpy(out, bytes, CopyRoom);
        return out + length;
    }

    friend constexpr bool operator==(const ShortText &a, std::string_view b)
    {
        return a.view() == b;
    }

private:
    [[noreturn]] static void tooLong() { throw std::length_error("text longer than its room"); }
    constexpr void need(std::size_t count) const
    {
        if (count > Capacity - length)
            tooLong();
    }

    char bytes[Capacity] {};
    std::uint8_t length = 0;
};

} // namespace engine
