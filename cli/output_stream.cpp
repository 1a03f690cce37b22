#include "output_stream.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr std::size_t flushSize = 64 * 1024;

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
            throw std::runtime_error(std::string("cannot write: ") + std::strerror(errno));
        written += static_cast<std::size_t>(count);
    }
    text.clear();
}
