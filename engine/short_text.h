#pragma once

#include "shared_namespace.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// A text of at most 31 bytes held in place, as the engine's texts of a length are: made, passed
// on and copied without the heap or a call, which for texts this short would cost more than
// making them. Reads as a std::string_view; converts to a std::string where one is kept. The
// calculation writes each text where it is kept (the write... routines): a copy of a text just
// written byte by byte waits for those bytes to reach the cache first.
class ShortText
{
public:
    static constexpr std::size_t Capacity = 31;

    constexpr ShortText() = default;
    // From a literal or a computed text that fits ("1/4", "").
    constexpr ShortText(std::string_view text) { append(text); }
    constexpr ShortText(const char *text)
        : ShortText(std::string_view(text))
    {
    }

    constexpr const char *data() const { return bytes; }
    constexpr std::size_t size() const { return length; }
    constexpr bool empty() const { return length == 0; }
    constexpr std::string_view view() const { return { bytes, length }; }
    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    constexpr void push_back(char c)
    {
        assert(length < Capacity);
        bytes[length++] = c;
    }
    constexpr void clear() { length = 0; }
    constexpr void prepend(char c)
    {
        assert(length < Capacity);
        for (std::size_t i = length; i > 0; --i)
            bytes[i] = bytes[i - 1];
        bytes[0] = c;
        ++length;
    }
    constexpr void append(std::string_view text)
    {
        assert(text.size() <= Capacity - length);
        for (const char c : text)
            bytes[length++] = c;
    }

    // For the routines that write their digits in place: room for Capacity bytes from end(),
    // and the end of what they wrote.
    constexpr char *begin() { return bytes; }
    constexpr char *end() { return bytes + length; }
    constexpr char *limit() { return bytes + Capacity; }
    constexpr void setEnd(const char *newEnd)
    {
        assert(newEnd >= bytes && newEnd <= bytes + Capacity);
        length = static_cast<std::uint8_t>(newEnd - bytes);
    }

    friend constexpr bool operator==(const ShortText &a, std::string_view b)
    {
        return a.view() == b;
    }

private:
    char bytes[Capacity] {};
    std::uint8_t length = 0;
};

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
