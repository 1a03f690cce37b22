#pragma once

// Windows: the standard streams through the system's own calls, so that what the program writes
// and reads is the same bytes as on other systems (no text mode, no code page) and a console gets
// UTF-16, which shows every character whatever the console's code page.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct StreamHandle
{
    void *handle;
    bool console; // a console's input or screen buffer, not a file or a pipe
    bool pipe;
};

// The handle of standard input, output or error (0, 1, 2), as it was when first asked for.
const StreamHandle &streamHandle(int fd);

// The length of `text` without a UTF-8 sequence left unfinished at its end.
std::size_t completeUtf8Length(std::string_view text);

// All of `bytes` to a file or a pipe, and UTF-8 `text` to a console as UTF-16: 0, or the Windows
// error that stopped it.
std::uint32_t writeFile(const StreamHandle &stream, std::string_view bytes);
std::uint32_t writeConsole(const StreamHandle &stream, std::string_view text);

// The reason of a Windows error as a reader on any system would put it: a closed pipe is "Broken
// pipe" and a full disk "No space left on device", as POSIX systems say them.
std::string windowsErrorText(std::uint32_t error);

// Whether reading `stream` now would wait: a console or a pipe with nothing in it. A file never
// waits.
bool inputWouldWait(const StreamHandle &stream);

// Up to `size` bytes of `stream` into `buffer`, 0 at the end, waiting for input as a blocking read
// does also where the pipe was made non-blocking (which Windows then reports as no data). What is
// typed at a console comes as UTF-8; a line that begins with Ctrl-Z ends the input. Throws
// std::runtime_error on a read error.
std::size_t readStream(const StreamHandle &stream, char *buffer, std::size_t size);
