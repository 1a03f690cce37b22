/*
 * Runs the converter as a child process through fork and exec, connects its three standard streams
 * to chosen descriptors, and gathers what it writes and how it ends. run() is the complete path:
 * three pipes, a spawn, one poll loop that feeds the input and drains both outputs, then a wait
 * for the status that Result decodes. The smaller functions let a caller hold a step-by-step
 * exchange instead. Such a caller has to close its own copies of the child's pipe ends after
 * spawn(), or its reads never reach the end.
 */
#include "convert_run.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace convert_run {

namespace {

// No answer in this time means none is coming: generous, so that a slow machine or an emulator
// does not fail a test.
constexpr auto answerWait = std::chrono::seconds(60);

// The words before the arguments: PELLOWIND_CONVERT_COMMAND from the environment when set (split
// at spaces: "node build-web/cli/pellowind-convert.js"), else the program built here, behind the
// emulator of a cross build.
std::vector<std::string> programCommand()
{
    std::string command;
    if (const char *given = std::getenv("PELLOWIND_CONVERT_COMMAND"))
        command = given;
    else
        command = PELLOWIND_EMULATOR " " PELLOWIND_CONVERT;
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = command.find_first_not_of(' ', start)) != std::string::npos) {
        // For the last word `end` is npos: substr then takes the rest, and the next search starts
        // at npos and ends the loop. Runs of spaces give no empty words.
        const std::size_t end = command.find(' ', start);
        words.push_back(command.substr(start, end - start));
        start = end;
    }
    return words;
}

// The child's side of spawn(): never returns.
[[noreturn]] void startProgram(int in, int out, int err, const std::vector<std::string> &command,
    const Locale &locale)
{
    // Descriptors first moved above 2, so that one dup2 does not close another's source.
    const int given[] = { in, out, err };
    int moved[3];
    // The copies are close-on-exec and vanish when the program starts; the ones dup2 makes below
    // do not inherit that flag and stay open.
    for (int i = 0; i < 3; ++i)
        moved[i] = given[i] < 0 ? -1 : fcntl(given[i], F_DUPFD_CLOEXEC, 3);
    for (int i = 0; i < 3; ++i) {
        if (moved[i] < 0)
            close(i);
        else if (dup2(moved[i], i) < 0)
            _exit(126);
    }
    // An ignored signal stays ignored across exec, and spawn() ignores SIGPIPE in this process, so
    // the child has to undo it. The blocked-signal mask is inherited too and is emptied next.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        sigaction(signal, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setenv("LC_ALL", locale.name.c_str(), 1);
    if (!locale.path.empty())
        setenv("LOCPATH", locale.path.c_str(), 1);
    // The pointers refer to the strings in `command`, which outlive the call to execvp.
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, which would otherwise run or be written twice.
    _exit(127);
}

} // namespace

int Result::exitCode() const
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Result::signal() const
{
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

pid_t spawn(int in, int out, int err, const std::vector<std::string> &arguments,
    const std::vector<std::string> &before, const Locale &locale)
{
    std::vector<std::string> command = before;
    for (std::string &word : programCommand())
        command.push_back(std::move(word));
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The program may end before it reads all its input (a usage error, a fault): the test
    // writing to it goes on and reports what came back.
    std::signal(SIGPIPE, SIG_IGN);
    const pid_t pid = fork();
    if (pid == 0)
        startProgram(in, out, err, command, locale);
    if (pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    return status;
}

Result run(const std::vector<std::string> &arguments, std::string_view input, const Locale &locale)
{
    Pipe toProgram;
    Pipe output;
    Pipe errors;
    const pid_t pid =
        spawn(toProgram.readEnd, output.writeEnd, errors.writeEnd, arguments, {}, locale);
    // While this process held a write end of the outputs, read would never return 0 and the loop
    // below would not end.
    Pipe::close(toProgram.readEnd);
    Pipe::close(output.writeEnd);
    Pipe::close(errors.writeEnd);
    // A blocking write of a long input could stall here while the program stalls on a full output
    // pipe, each waiting for the other.
    fcntl(toProgram.writeEnd, F_SETFL, O_NONBLOCK);
    if (input.empty())
        Pipe::close(toProgram.writeEnd);

    Result result;
    std::size_t written = 0;
    // Close sets an end to -1, and poll skips negative descriptors, so finished streams drop out
    // by themselves.
    while (output.readEnd >= 0 || errors.readEnd >= 0) {
        pollfd requests[] = { { output.readEnd, POLLIN, 0 }, { errors.readEnd, POLLIN, 0 },
            { toProgram.writeEnd, POLLOUT, 0 } };
        if (poll(requests, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        // Also true for POLLERR, when the program no longer reads: write then fails with EPIPE and
        // the end is closed.
        if (requests[2].revents != 0) {
            const ssize_t count =
                write(toProgram.writeEnd, input.data() + written, input.size() - written);
            if (count > 0)
                written += static_cast<std::size_t>(count);
            if ((count < 0 && errno != EAGAIN && errno != EINTR) || written == input.size())
                Pipe::close(toProgram.writeEnd);
        }
        for (auto [request, text] :
            { std::pair { &requests[0], &result.out }, std::pair { &requests[1], &result.err } }) {
            // A hang-up without data counts too, since only a read returning 0 closes the end.
            if (request->revents == 0)
                continue;
            char buffer[65536];
            const ssize_t count = read(request->fd, buffer, sizeof buffer);
            if (count > 0)
                text->append(buffer, static_cast<std::size_t>(count));
            else if (count == 0 || errno != EINTR)
                Pipe::close(request == &requests[0] ? output.readEnd : errors.readEnd);
        }
    }
    // The program may close its outputs with input still unsent; without this, one still reading
    // would never see the end and waitFor() would hang.
    Pipe::close(toProgram.writeEnd);
    result.status = waitFor(pid);
    return result;
}

std::string readUntil(int fd, std::string_view text)
{
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + answerWait;
    while (received.find(text) == std::string::npos
        && std::chrono::steady_clock::now() < deadline) {
        // Short waits of 100 ms let the loop check the deadline even when nothing arrives.
        pollfd request { fd, POLLIN, 0 };
        if (poll(&request, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // Besides the end of a pipe, this covers the error a terminal's controlling side gives on
        // Linux once the other side is closed.
        if (count <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return received;
}

std::string readAll(int fd)
{
    std::string received;
    char buffer[65536];
    while (true) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return received;
        received.append(buffer, static_cast<std::size_t>(count));
    }
}

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        // A write may take only part: after 4 of 10 bytes, the remaining 6 go in the next round.
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

Pipe::Pipe()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    readEnd = ends[0];
    writeEnd = ends[1];
}

Pipe::~Pipe()
{
    close(readEnd);
    close(writeEnd);
}

void Pipe::close(int &end)
{
    // Setting the caller's variable to -1 makes a second close, or the destructor after it, do
    // nothing; the old number could by then belong to another descriptor.
    if (end >= 0)
        ::close(end);
    end = -1;
}

} // namespace convert_run
