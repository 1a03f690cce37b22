#include "output_stream.h"

#include <cerrno>
#include <cstring>
#ifdef _WIN32
#include "windows_streams.h"
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace {

// Large enough that a long list is written in few calls, each copying much at once (a smaller
// buffer shows in scripts/convert-bench); what waits on a reader is flushed before then anyway.
constexpr std::size_t flushSize = 256 * 1024;

} // namespace

void OutputStream::flushIfFull()
{
    if (text.size() >= flushSize)
        flush();
}

#ifdef _WIN32

void OutputStream::flush()
{
    if (text.empty())
        return;
    // At a console the text goes out as UTF-16, which shows every character whatever the console's
    // code page; a character split between two flushes waits for the rest.
    const StreamHandle &stream = streamHandle(fd);
    std::size_t count = text.size();
    if (stream.console)
        count = completeUtf8Length(text);
    const std::uint32_t error =
        stream.console ? writeConsole(stream, text.substr(0, count)) : writeFile(stream, text);
    if (error != 0) {
        text.clear();
        throw WriteError("cannot write " + name + ": " + windowsErrorText(error));
    }
    text.erase(0, count);
}

void OutputStream::close()
{
    flush();
    // Windows reports a write's failure at the write: the close has nothing more to say.
    _close(fd);
}

bool readWouldBlock(int fd) { return inputWouldWait(streamHandle(fd)); }

#else

void OutputStream::flush()
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            fail(errno);
        // Nothing written and no error: the device takes no more, and another try would loop.
        if (count == 0)
            fail(ENOSPC);
        written += static_cast<std::size_t>(count);
    }
    text.clear();
}

void OutputStream::close()
{
    flush();
    if (::close(fd) != 0 && errno != EBADF && errno != EINTR)
        fail(errno);
}

#endif

void OutputStream::fail(int error)
{
    text.clear();
    throw WriteError("cannot write " + name + ": " + std::strerror(error));
}

#ifndef _WIN32

bool readWouldBlock(int fd)
{
    pollfd request { fd, POLLIN, 0 };
    int ready;
    do
        ready = poll(&request, 1, 0);
    while (ready < 0 && errno == EINTR);
    // An error or a hang-up is no wait: the read returns at once and says so.
    return ready == 0;
}

#endif
