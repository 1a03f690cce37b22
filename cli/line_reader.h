#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Lines of a stream, one at a time, in a buffer that holds one block and the line in hand, so an
// input of any number of lines is never held whole.
class LineReader
{
public:
    // Fills `buffer` with up to `size` bytes; 0 at the end of the input. Throws on a read error.
    using Source = std::function<std::size_t(char *buffer, std::size_t size)>;

    // Reads `blockSize` bytes at a time at least; a longer line makes the buffer grow.
    explicit LineReader(Source source, std::size_t blockSize = 64 * 1024);

    // The next line without its "\n" or "\r\n", valid until the next call; nothing at the end. A
    // last line without a line end counts; a UTF-8 byte-order mark that begins the input does not.
    std::optional<std::string_view> next();

    // The number of the line last returned, from 1.
    long long lineNumber() const { return number; }

private:
    Source source;
    std::size_t blockSize;
    std::string buffer;
    std::size_t start = 0;
    std::size_t end = 0;
    bool atEnd = false;
    long long number = 0;
};

// Standard input as a LineReader source; waits for input when standard input is non-blocking.
std::size_t readStandardInput(char *buffer, std::size_t size);

// Blank lines (spaces and tabs only) and comments (a '#' as the first character after them) are
// not lengths.
bool isSkipped(std::string_view line);
