#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

// pellowind-convert run as a user runs it, through the emulator of a cross build where there is
// one: arguments, standard input, and what comes back. Plain POSIX, so that it runs wherever the
// program is built.
namespace convert_run {

// The environment a run adds: the locale (LC_ALL) and, when not empty, LOCPATH.
struct Locale
{
    std::string name = "C.UTF-8";
    std::string path;
};

struct Result
{
    int status = -1; // as waitpid gives it
    std::string out;
    std::string err;

    // The exit status, or -1 when the program did not exit by itself.
    int exitCode() const;
    // The signal that ended the program, or 0.
    int signal() const;
};

// Runs the program with `arguments`, `input` on standard input, and the output gathered.
Result run(const std::vector<std::string> &arguments, std::string_view input = {},
    const Locale &locale = {});

// Starts the program with the descriptors given as its standard input, output and error (-1: the
// descriptor stays closed) and returns its id. `before` goes in front of the whole command
// ({"env", "--ignore-signal=PIPE"}). The program starts with every signal at its default, as
// from a shell, unless `before` says otherwise.
pid_t spawn(int in, int out, int err, const std::vector<std::string> &arguments,
    const std::vector<std::string> &before = {}, const Locale &locale = {});

// Waits for `pid` to end; its status as waitpid gives it.
int waitFor(pid_t pid);

// Reads from `fd` until `text` has arrived, the end, or a generous wait is over; what arrived.
std::string readUntil(int fd, std::string_view text);

// Reads `fd` to its end.
std::string readAll(int fd);

// Writes all of `text` to `fd`; false on an error.
bool writeAll(int fd, std::string_view text);

// A pipe whose ends are closed by the destructor; close-on-exec, so that the program holds only
// the end it is given.
struct Pipe
{
    int readEnd = -1;
    int writeEnd = -1;
    Pipe();
    ~Pipe();
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;
    static void close(int &end);
};

} // namespace convert_run
