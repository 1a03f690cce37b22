#pragma once

#include <stdexcept>
#include <string>

// A write that failed, with the stream and the reason ("cannot write standard output: No space
// left on device").
class WriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Text gathered in memory and written to a file descriptor in large blocks.
class OutputStream
{
public:
    // `name` says which stream a write error concerns ("standard output").
    OutputStream(int fd, std::string name)
        : fd(fd)
        , name(std::move(name))
    {
    }

    // Where to append; flushIfFull() after appending keeps it small.
    std::string text;

    void flushIfFull();
    // Writes everything gathered. Throws WriteError when the descriptor refuses it; what was not
    // written is dropped, so a later flush does not try it again.
    void flush();

private:
    int fd;
    std::string name;
};

// A closed pipe ends the program the way it ends grep or sed: by SIGPIPE, quietly, even when the
// program was started with the signal ignored or blocked.
void endByClosedPipe();

// True when reading `fd` now would wait: the moment to flush what has been gathered, so that each
// answer is out before the program waits for the next line, while a burst of input still goes out
// in large writes.
bool readWouldBlock(int fd);
