#include "output_stream.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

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

void OutputStream::fail(int error)
{
    text.clear();
    throw WriteError("cannot write " + name + ": " + std::strerror(error));
}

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
