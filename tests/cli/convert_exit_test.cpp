// pellowind-convert as a stream and at its end, driven as a real process: each answer comes before
// the program waits for the next line, through a pipe and at a terminal; standard input set
// non-blocking is waited for; a failed write or close of standard output is reported with status
// 1; a closed pipe ends it by SIGPIPE unless it was started with the signal ignored. A program for
// Windows, run under wine, is driven the same way where Windows does the same: there a closed
// pipe is a failed write, and at a console (wine's, on a pseudo-terminal) Ctrl-Z and Enter end the
// input.

#include "convert_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using convert_run::Pipe;
using convert_run::readAll;
using convert_run::readUntil;
using convert_run::spawn;
using convert_run::waitFor;
using convert_run::writeAll;

// Long enough for the program, emulated or not, to be waiting in its read by then: no test passes
// or fails on it, a shorter wait only makes a test prove less.
constexpr auto settle = std::chrono::milliseconds(500);

#ifdef PELLOWIND_WINDOWS_PROGRAM
// The terminal under wine's console as the console itself sets it, raw, already before it starts:
// what is typed reaches it as keys (Enter as '\r', Ctrl-Z as a key and not the signal to stop).
void windowsConsoleTerminal(termios &settings)
{
    settings.c_lflag &= ~tcflag_t(ECHO | ICANON | ISIG);
    settings.c_iflag &= ~tcflag_t(ICRNL | INLCR | IXON);
}
#endif

// The next line is written only once the answer to the one before has come: a program that waits
// for more input, or for the end, before it writes never answers.
TEST(ConvertExitTest, AnswersEachLineBeforeReadingTheNext)
{
    for (const bool terminal : { false, true }) {
        SCOPED_TRACE(terminal ? "pseudo-terminal" : "pipe");
        Pipe input;
        Pipe output;
        Pipe errors;
        int toProgram = -1;
        int fromProgram = -1;
        pid_t pid = -1;
        if (terminal) {
            // A terminal as a user has it, line by line with Ctrl-D for the end, but without the
            // echo of what is typed.
            int terminalSide = -1;
            ASSERT_EQ(openpty(&toProgram, &terminalSide, nullptr, nullptr, nullptr), 0);
            termios settings {};
            ASSERT_EQ(tcgetattr(terminalSide, &settings), 0);
            settings.c_lflag &= ~tcflag_t(ECHO);
#ifdef PELLOWIND_WINDOWS_PROGRAM
            windowsConsoleTerminal(settings);
#endif
            ASSERT_EQ(tcsetattr(terminalSide, TCSANOW, &settings), 0);
            fcntl(toProgram, F_SETFD, FD_CLOEXEC);
            fcntl(terminalSide, F_SETFD, FD_CLOEXEC);
            pid = spawn(terminalSide, terminalSide, errors.writeEnd, { "--json" });
            close(terminalSide);
            fromProgram = toProgram;
        } else {
            pid = spawn(input.readEnd, output.writeEnd, errors.writeEnd, { "--json" });
            Pipe::close(input.readEnd);
            Pipe::close(output.writeEnd);
            toProgram = input.writeEnd;
            fromProgram = output.readEnd;
        }
        Pipe::close(errors.writeEnd);

        const struct
        {
            std::string line;
            std::string answer;
            int stream;
        } exchanges[] = {
            { "2 yd\n", R"("line": 1, "input": "2 yd")", fromProgram },
            { "x cm\n", "line 2: x cm: Error in FromCentimetres box\n", errors.readEnd },
            { "3 m\n", R"("line": 3, "input": "3 m")", fromProgram },
        };
        for (const auto &exchange : exchanges) {
            std::string typed = exchange.line;
#ifdef PELLOWIND_WINDOWS_PROGRAM
            if (terminal)
                typed.back() = '\r'; // Enter, at a console
#endif
            ASSERT_TRUE(writeAll(toProgram, typed));
            const std::string received = readUntil(exchange.stream, exchange.answer);
            EXPECT_NE(received.find(exchange.answer), std::string::npos)
                << "no answer to " << exchange.line << " but: " << received;
        }
#ifdef PELLOWIND_WINDOWS_PROGRAM
        if (terminal)
            EXPECT_TRUE(writeAll(toProgram, "\x1a\r")); // Ctrl-Z and Enter end the input
#else
        if (terminal)
            EXPECT_TRUE(writeAll(toProgram, "\x04")); // Ctrl-D ends the input
#endif
        else
            Pipe::close(input.writeEnd);
        const int status = waitFor(pid);
        if (terminal)
            close(toProgram);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
    }
}

// Standard input that another program has set non-blocking, with nothing in it yet when the
// program first reads: it waits for the lines instead of failing on EAGAIN.
TEST(ConvertExitTest, WaitsForNonBlockingInput)
{
    Pipe input;
    Pipe output;
    Pipe errors;
    ASSERT_EQ(fcntl(input.readEnd, F_SETFL, O_NONBLOCK), 0);
    const pid_t pid = spawn(input.readEnd, output.writeEnd, errors.writeEnd, { "--json" });
    Pipe::close(input.readEnd);
    Pipe::close(output.writeEnd);
    Pipe::close(errors.writeEnd);

    std::this_thread::sleep_for(settle);
    ASSERT_TRUE(writeAll(input.writeEnd, "2 yd\n"));
    const std::string first = readUntil(output.readEnd, "\n");
    EXPECT_NE(first.find(R"("line": 1, "input": "2 yd")"), std::string::npos) << first;
    std::this_thread::sleep_for(settle);
    ASSERT_TRUE(writeAll(input.writeEnd, "3 m\n"));
    Pipe::close(input.writeEnd);
    const std::string rest = readAll(output.readEnd);
    const std::string message = readAll(errors.readEnd);
    const int status = waitFor(pid);

    EXPECT_EQ(message, "");
    EXPECT_NE(rest.find(R"("line": 2, "input": "3 m")"), std::string::npos) << rest;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// What the program reports, and its status, when its standard output cannot take its output.
struct Ending
{
    int status; // as waitpid gives it
    std::string message; // on standard error
};

// Runs the program on `arguments` with `out` as its standard output (-1: closed), `before` in
// front of the command, and standard input empty.
Ending endWith(
    int out, const std::vector<std::string> &arguments, const std::vector<std::string> &before = {})
{
    Pipe input;
    Pipe errors;
    const pid_t pid = spawn(input.readEnd, out, errors.writeEnd, arguments, before);
    Pipe::close(input.readEnd);
    Pipe::close(input.writeEnd);
    Pipe::close(errors.writeEnd);
    std::string message = readAll(errors.readEnd);
    return { waitFor(pid), std::move(message) };
}

TEST(ConvertExitTest, ReportsAFailedWrite)
{
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    for (const auto &arguments :
        { std::vector<std::string> { "2", "yd" }, std::vector<std::string> { "--help" } }) {
        SCOPED_TRACE(arguments[0]);
        const Ending onFullDevice = endWith(full, arguments);
        EXPECT_EQ(onFullDevice.message,
            "pellowind-convert: cannot write standard output: No space left on device\n");
        EXPECT_TRUE(WIFEXITED(onFullDevice.status));
        EXPECT_EQ(WEXITSTATUS(onFullDevice.status), 1);
    }
    close(full);

    const Ending closed = endWith(-1, { "2", "yd" });
    EXPECT_EQ(
        closed.message, "pellowind-convert: cannot write standard output: Bad file descriptor\n");
    EXPECT_TRUE(WIFEXITED(closed.status));
    EXPECT_EQ(WEXITSTATUS(closed.status), 1);

    // Nothing to write, nothing lost: a closed standard output is no error then.
    const Ending silent = endWith(-1, { "--json" });
    EXPECT_EQ(silent.message, "");
    EXPECT_TRUE(WIFEXITED(silent.status));
    EXPECT_EQ(WEXITSTATUS(silent.status), 0);
}

#ifdef PELLOWIND_WINDOWS_PROGRAM
// At a console the program writes and reads UTF-16, so what is typed and shown is right whatever
// the console's code page (wine's is 437, where the UTF-8 bytes of "½" would show as two other
// characters): a length typed with "½" comes back in its JSON, and a bad line with "⅝" is quoted
// in its error, on the console as well.
TEST(ConvertExitTest, AtAConsoleShowsAndReadsEveryCharacter)
{
    int console = -1;
    int terminalSide = -1;
    ASSERT_EQ(openpty(&console, &terminalSide, nullptr, nullptr, nullptr), 0);
    termios settings {};
    ASSERT_EQ(tcgetattr(terminalSide, &settings), 0);
    windowsConsoleTerminal(settings);
    ASSERT_EQ(tcsetattr(terminalSide, TCSANOW, &settings), 0);
    fcntl(console, F_SETFD, FD_CLOEXEC);
    fcntl(terminalSide, F_SETFD, FD_CLOEXEC);
    const pid_t pid = spawn(terminalSide, terminalSide, terminalSide, { "--json" });
    close(terminalSide);

    const struct
    {
        std::string line;
        std::string answer;
    } exchanges[] = {
        { "2\u00BD yd\r", "\"line\": 1, \"input\": \"2\u00BD yd\"" },
        { "x\u215D yd\r", "line 2: x\u215D yd: Error in FromYards box" },
    };
    for (const auto &exchange : exchanges) {
        ASSERT_TRUE(writeAll(console, exchange.line));
        const std::string received = readUntil(console, exchange.answer);
        EXPECT_NE(received.find(exchange.answer), std::string::npos)
            << "no answer to " << exchange.line << " but: " << received;
    }
    EXPECT_TRUE(writeAll(console, "\x1a\r"));
    const int status = waitFor(pid);
    close(console);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}
#endif

// A pipe with no reader: by default SIGPIPE ends the program quietly, as it ends grep; started
// with the signal ignored, the program keeps it so and reports the broken pipe. Windows has no
// SIGPIPE: there a closed pipe is always a failed write, reported, with status 1.
TEST(ConvertExitTest, AtAClosedPipe)
{
    for (const bool ignored : { false, true }) {
        SCOPED_TRACE(ignored ? "ignored" : "by default");
        Pipe output;
        Pipe::close(output.readEnd);
        const Ending ending = endWith(output.writeEnd, { "2", "yd" },
            { "env", ignored ? "--ignore-signal=PIPE" : "--default-signal=PIPE" });
#ifdef PELLOWIND_WINDOWS_PROGRAM
        const bool reported = true;
#else
        const bool reported = ignored;
#endif
        if (reported) {
            EXPECT_EQ(
                ending.message, "pellowind-convert: cannot write standard output: Broken pipe\n");
            EXPECT_TRUE(WIFEXITED(ending.status));
            EXPECT_EQ(WEXITSTATUS(ending.status), 1);
        } else {
            EXPECT_EQ(ending.message, "");
            EXPECT_TRUE(WIFSIGNALED(ending.status));
            EXPECT_EQ(WTERMSIG(ending.status), SIGPIPE);
        }
    }
}

} // namespace
