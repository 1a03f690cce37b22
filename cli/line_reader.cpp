/*
 * Cuts a stream of bytes into lines and supplies standard input as such a stream. next() searches
 * the unread part of the buffer, from `start` to `end`, for a line end; when there is none it
 * moves that part to the front and asks `source` for more. The views it returns point into the
 * buffer, so a later call may overwrite them. A source reports the end by 0 and a failure by an
 * exception, which readStandardInput keeps to.
 */
#include "line_reader.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#ifdef _WIN32
#include "windows_streams.h"
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

LineReader::LineReader(Source source, std::size_t blockSize)
    : source(std::move(source))
    , blockSize(blockSize)
    , buffer(blockSize, '\0')
{
}

std::optional<std::string_view> LineReader::next()
{
    std::size_t scanned = start;
    while (true) {
        const void *found = std::memchr(buffer.data() + scanned, '\n', end - scanned);
        // A last line without '\n' is given out once the source has ended; input that ends in '\n'
        // leaves start == end there, so no extra empty line follows.
        if (found != nullptr || (atEnd && start < end)) {
            const std::size_t lineEnd = found
                ? static_cast<std::size_t>(static_cast<const char *>(found) - buffer.data())
                : end;
            std::string_view line(buffer.data() + start, lineEnd - start);
            start = found ? lineEnd + 1 : end;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            // Editors on Windows begin a UTF-8 file with a byte-order mark: no part of line 1.
            if (number == 0 && line.substr(0, byteOrderMark.size()) == byteOrderMark)
                line.remove_prefix(byteOrderMark.size());
            ++number;
            return line;
        }
        if (atEnd)
            return std::nullopt;
        // Keep the unfinished line, at the front, and read more after it.
        std::memmove(buffer.data(), buffer.data() + start, end - start);
        end -= start;
        // The bytes kept hold no '\n', so the next search begins at the new ones and a long line
        // is not scanned again after each read.
        scanned = end;
        start = 0;
        // With blocks of 4 bytes and 3 kept, 1 is free: the buffer grows to 7, and the source is
        // offered a whole block.
        if (buffer.size() - end < blockSize)
            buffer.resize(end + blockSize);
        const std::size_t count = source(buffer.data() + end, buffer.size() - end);
        if (count == 0)
            atEnd = true;
        end += count;
    }
}

#ifdef _WIN32

std::size_t readStandardInput(char *buffer, std::size_t size)
{
    return readStream(streamHandle(0), buffer, size);
}

#else

std::size_t readStandardInput(char *buffer, std::size_t size)
{
    while (true) {
        const ssize_t count = read(STDIN_FILENO, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno == EINTR)
            continue;
        // Standard input set non-blocking by whoever shares it: wait for the next bytes as a
        // blocking read would.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd request { STDIN_FILENO, POLLIN, 0 };
            if (poll(&request, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        throw std::runtime_error(
            std::string("cannot read standard input: ") + std::strerror(errno));
    }
}

#endif

bool isSkipped(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}
