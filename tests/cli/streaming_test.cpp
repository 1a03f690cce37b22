// pellowind-convert as a stream (issue 17): each answer comes before the program waits for the
// next line, through a pipe and at a terminal; write errors are reported, a closed pipe ends it
// quietly by SIGPIPE; a byte-order mark is skipped; a long bad line is quoted cut.

#include "convert_process.h"

#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char **environ;

namespace {

// No answer in this time means none is coming: generous, so that a slow machine does not fail.
constexpr int answerWaitMilliseconds = 30000;

// The program started with the given descriptors as its standard input, output and error.
pid_t spawnConvert(int in, int out, int err, std::vector<const char *> arguments = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    arguments.insert(arguments.begin(), PELLOWIND_CONVERT);
    arguments.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, PELLOWIND_CONVERT, &actions, nullptr,
        const_cast<char *const *>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Reads from `fd` until `text` has arrived or the wait is over; what arrived.
QByteArray readUntil(int fd, const QByteArray &text)
{
    QByteArray received;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(answerWaitMilliseconds);
    while (!received.contains(text) && std::chrono::steady_clock::now() < deadline) {
        pollfd request { fd, POLLIN, 0 };
        if (poll(&request, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        received.append(buffer, count);
    }
    return received;
}

int exitStatusOf(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

// A pipe whose ends are closed by the destructor.
struct Pipe
{
    int ends[2] { -1, -1 };
    // Close-on-exec, so that the program holds only the end it is given.
    Pipe() { QVERIFY(pipe2(ends, O_CLOEXEC) == 0); }
    ~Pipe()
    {
        for (int end : ends) {
            if (end >= 0)
                close(end);
        }
    }
    int &readEnd() { return ends[0]; }
    int &writeEnd() { return ends[1]; }
    void closeEnd(int &end)
    {
        close(end);
        end = -1;
    }
};

} // namespace

class StreamingTest : public QObject
{
    Q_OBJECT

private slots:
    void answersEachLineBeforeReadingTheNext_data();
    void answersEachLineBeforeReadingTheNext();
    void reportsAFailedWrite();
    void endsQuietlyAtAClosedPipe();
    void skipsAByteOrderMark();
    void quotesALongBadLineCut();
};

void StreamingTest::answersEachLineBeforeReadingTheNext_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::newRow("pipe") << false;
    QTest::newRow("pseudo-terminal") << true;
}

// The next line is written only once the answer to the one before has come: a program that waits
// for more input, or for the end, before it writes never answers.
void StreamingTest::answersEachLineBeforeReadingTheNext()
{
    QFETCH(bool, terminal);
    int toProgram = -1;
    int fromProgram = -1;
    int errorsFromProgram = -1;
    pid_t pid = -1;
    Pipe input;
    Pipe output;
    Pipe errors;
    int controller = -1;
    int terminalSide = -1;
    if (terminal) {
        // A terminal as a user has it, line by line with Ctrl-D for the end, but without the echo
        // of what is typed.
        QVERIFY(openpty(&controller, &terminalSide, nullptr, nullptr, nullptr) == 0);
        termios settings {};
        QVERIFY(tcgetattr(terminalSide, &settings) == 0);
        settings.c_lflag &= ~tcflag_t(ECHO);
        QVERIFY(tcsetattr(terminalSide, TCSANOW, &settings) == 0);
        QVERIFY(fcntl(controller, F_SETFD, FD_CLOEXEC) == 0);
        QVERIFY(fcntl(terminalSide, F_SETFD, FD_CLOEXEC) == 0);
        QVERIFY(isatty(terminalSide));
        pid = spawnConvert(terminalSide, terminalSide, errors.writeEnd(), { "--json" });
        close(terminalSide);
        toProgram = controller;
        fromProgram = controller;
    } else {
        pid = spawnConvert(input.readEnd(), output.writeEnd(), errors.writeEnd(), { "--json" });
        input.closeEnd(input.readEnd());
        output.closeEnd(output.writeEnd());
        toProgram = input.writeEnd();
        fromProgram = output.readEnd();
    }
    errors.closeEnd(errors.writeEnd());
    errorsFromProgram = errors.readEnd();
    QVERIFY(pid > 0);

    const struct
    {
        QByteArray line;
        QByteArray answer;
        int stream;
    } exchanges[] = {
        { "2 yd\n", "\"line\": 1, \"input\": \"2 yd\"", fromProgram },
        { "x cm\n", "line 2: x cm: Error in FromCentimetres box\n", errorsFromProgram },
        { "3 m\n", "\"line\": 3, \"input\": \"3 m\"", fromProgram },
    };
    for (const auto &exchange : exchanges) {
        QCOMPARE(write(toProgram, exchange.line.constData(), size_t(exchange.line.size())),
            ssize_t(exchange.line.size()));
        const QByteArray received = readUntil(exchange.stream, exchange.answer);
        QVERIFY2(received.contains(exchange.answer),
            qPrintable("no answer to " + exchange.line + " but: " + received));
    }
    if (terminal)
        QCOMPARE(write(controller, "\x04", 1), ssize_t(1)); // Ctrl-D ends the input
    else
        input.closeEnd(input.writeEnd());
    const int status = exitStatusOf(pid);
    if (controller >= 0)
        close(controller);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
}

void StreamingTest::reportsAFailedWrite()
{
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    QVERIFY(full >= 0);
    Pipe errors;
    const pid_t pid = spawnConvert(STDIN_FILENO, full, errors.writeEnd(), { "2", "yd" });
    close(full);
    QVERIFY(pid > 0);
    errors.closeEnd(errors.writeEnd());
    const QByteArray message = readUntil(errors.readEnd(), "\n");
    const int status = exitStatusOf(pid);
    QCOMPARE(message, "pellowind-convert: cannot write standard output: No space left on device\n");
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
}

// Even when started with SIGPIPE ignored (some launchers do so), as grep and sed end there.
void StreamingTest::endsQuietlyAtAClosedPipe()
{
    Pipe output;
    Pipe errors;
    output.closeEnd(output.readEnd());
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    struct sigaction before
    {
    };
    sigaction(SIGPIPE, &ignore, &before);
    const pid_t pid =
        spawnConvert(STDIN_FILENO, output.writeEnd(), errors.writeEnd(), { "2", "yd" });
    sigaction(SIGPIPE, &before, nullptr);
    QVERIFY(pid > 0);
    output.closeEnd(output.writeEnd());
    errors.closeEnd(errors.writeEnd());
    const QByteArray message = readUntil(errors.readEnd(), "\n");
    const int status = exitStatusOf(pid);
    QCOMPARE(message, QByteArray());
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGPIPE);
}

void StreamingTest::skipsAByteOrderMark()
{
    const auto result = convert_process::run({ "--json" },
        "\xEF\xBB\xBF"
        "2 yd\n3 m\n");
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> objects = convert_process::jsonObjects(result.out);
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects[0].value("input").toString(), "2 yd");
    QCOMPARE(objects[0].value("line").toInt(), 1);
}

// 80 characters and "...", in characters of the locale's encoding: "½" is two bytes in UTF-8 and
// is never cut in half. The JSON keeps the whole line as its input.
void StreamingTest::quotesALongBadLineCut()
{
    const QByteArray longLine = QByteArray("x") + QString(u'½').toUtf8().repeated(100000) + " yd";
    const auto result = convert_process::run({ "--json" }, longLine + "\n");
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err,
        "pellowind-convert: line 1: x" + QString(u'½').toUtf8().repeated(79)
            + "...: Error in FromYards box\n");
    const QList<QJsonObject> objects = convert_process::jsonObjects(result.out);
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects[0].value("input").toString().toUtf8(), longLine);
    const auto noUnit = convert_process::run({}, QByteArray(200, '7') + "\n");
    QCOMPARE(noUnit.err,
        "pellowind-convert: line 1: " + QByteArray(80, '7')
            + "...: no unit (yd, in, m, cm) after \"" + QByteArray(80, '7') + "...\"\n");
}

QTEST_APPLESS_MAIN(StreamingTest)
#include "streaming_test.moc"
