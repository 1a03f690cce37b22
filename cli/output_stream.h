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
    // Writes everything gathered. Throws WriteError when the descriptor refuses it (a write of no
    // bytes counts as a full device); what was not written is dropped, so a later flush does not
    // try it again. A closed pipe gives "Broken pipe" only where SIGPIPE is ignored or blocked:
    // the program keeps the disposition it was started with, and by default the signal ends it.
    void flush();
    // Writes what is left and closes the descriptor, so that an error the system reports only at
    // the close (a full disk over NFS) is not lost. Throws WriteError as flush() does. A descriptor
    // that was never open is no error here: any write to it has failed already.
    void close();

private:
    int fd;
    std::string name;

    [[noreturn]] void fail(int error);
};

// True when reading `fd` now would wait: the moment to flush what has been gathered, so that each
// answer is out before the program waits for the next line, while a burst of input still goes out
// in large writes.
bool readWouldBlock(int fd);
