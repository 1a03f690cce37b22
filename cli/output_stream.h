#pragma once

#include <string>

// Text gathered in memory and written to a file descriptor in large blocks.
class OutputStream
{
public:
    explicit OutputStream(int fd)
        : fd(fd)
    {
    }

    // Where to append; flushIfFull() after appending keeps it small.
    std::string text;

    void flushIfFull();
    // Writes everything gathered. Throws std::runtime_error when the descriptor refuses it.
    void flush();

private:
    int fd;
};
