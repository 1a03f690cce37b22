#include "windows_streams.h"

#include <algorithm>
#include <stdexcept>
#include <windows.h>

namespace {

// A console takes at most about 64 KiB at a call.
constexpr std::size_t consoleChunk = 8192;

std::wstring utf16Of(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

StreamHandle handleOf(DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    const DWORD type = handle != nullptr && handle != INVALID_HANDLE_VALUE ? GetFileType(handle)
                                                                           : FILE_TYPE_UNKNOWN;
    DWORD mode = 0;
    return { handle, type == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode) != 0,
        type == FILE_TYPE_PIPE };
}

} // namespace

const StreamHandle &streamHandle(int fd)
{
    // Asked once for each stream: each question is a call into the system (under wine a round trip
    // to its server), and a list with many errors flushes both streams at every one.
    static const StreamHandle streams[3] = { handleOf(STD_INPUT_HANDLE),
        handleOf(STD_OUTPUT_HANDLE), handleOf(STD_ERROR_HANDLE) };
    return streams[fd == 0 ? 0 : (fd == 1 ? 1 : 2)];
}

std::size_t completeUtf8Length(std::string_view text)
{
    // Back over continuation bytes (at most three) to the byte that leads them.
    std::size_t start = text.size();
    for (int back = 0; back < 3 && start > 0; ++back) {
        const auto byte = static_cast<unsigned char>(text[start - 1]);
        if ((byte & 0xC0) != 0x80)
            break;
        --start;
    }
    if (start == 0)
        return text.size();
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::size_t present = text.size() - (start - 1);
    return lead >= 0xC0 && lead < 0xF8 && present < needed ? start - 1 : text.size();
}

std::uint32_t writeFile(const StreamHandle &stream, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(stream.handle, bytes.data(), size, &written, nullptr))
            return GetLastError();
        // Nothing written and no error: the device takes no more, and another try would loop.
        if (written == 0)
            return ERROR_DISK_FULL;
        bytes.remove_prefix(written);
    }
    return 0;
}

std::uint32_t writeConsole(const StreamHandle &stream, std::string_view text)
{
    const std::wstring wide = utf16Of(text);
    std::size_t done = 0;
    while (done < wide.size()) {
        std::size_t size = std::min(wide.size() - done, consoleChunk);
        // A surrogate pair stays whole.
        if (done + size < wide.size() && wide[done + size - 1] >= 0xD800
            && wide[done + size - 1] < 0xDC00)
            --size;
        DWORD written = 0;
        if (!WriteConsoleW(
                stream.handle, wide.data() + done, static_cast<DWORD>(size), &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        done += written;
    }
    return 0;
}

std::string windowsErrorText(std::uint32_t error)
{
    switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return "Broken pipe";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "No space left on device";
    case ERROR_INVALID_HANDLE:
        return "Bad file descriptor";
    default:
        break;
    }
    char text[512];
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty()
        && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'
            || message.back() == ' '))
        message.pop_back();
    return message.empty() ? "Windows error " + std::to_string(error) : message;
}

bool inputWouldWait(const StreamHandle &stream)
{
    if (stream.console)
        return true;
    if (!stream.pipe)
        return false;
    DWORD available = 0;
    // Where the pipe cannot say (wine's pipes from a Unix parent), flushing is the safe guess.
    return !PeekNamedPipe(stream.handle, nullptr, 0, nullptr, &available, nullptr)
        || available == 0;
}

namespace {

std::size_t readConsole(const StreamHandle &stream, char *buffer, std::size_t size)
{
    // A high surrogate read last time, waiting for its low half.
    static wchar_t pending = 0;
    // UTF-8 takes at most three bytes for each UTF-16 unit.
    std::wstring wide(std::max<std::size_t>(size / 3, 2), L'\0');
    std::size_t start = 0;
    if (pending != 0) {
        wide[0] = pending;
        pending = 0;
        start = 1;
    }
    DWORD read = 0;
    if (!ReadConsoleW(stream.handle, wide.data() + start, static_cast<DWORD>(wide.size() - start),
            &read, nullptr))
        throw std::runtime_error("cannot read standard input: " + windowsErrorText(GetLastError()));
    wide.resize(start + read);
    if (read == 0 || wide[0] == 0x1A)
        return 0;
    if (wide.back() >= 0xD800 && wide.back() < 0xDC00) {
        pending = wide.back();
        wide.pop_back();
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
        buffer, static_cast<int>(size), nullptr, nullptr);
    return static_cast<std::size_t>(length);
}

} // namespace

std::size_t readStream(const StreamHandle &stream, char *buffer, std::size_t size)
{
    if (stream.console)
        return readConsole(stream, buffer, size);
    while (true) {
        DWORD read = 0;
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 30));
        if (ReadFile(stream.handle, buffer, wanted, &read, nullptr))
            return read;
        const DWORD error = GetLastError();
        // The writer closed its end: the end of the input.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
            return 0;
        // A non-blocking pipe with nothing in it yet (PIPE_NOWAIT), which no call waits on: look
        // again a moment later, as a blocking read would wait.
        if (error == ERROR_NO_DATA) {
            Sleep(1);
            continue;
        }
        throw std::runtime_error("cannot read standard input: " + windowsErrorText(error));
    }
}
