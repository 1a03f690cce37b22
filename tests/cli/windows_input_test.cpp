// pellowind-convert.exe reading a Windows pipe that the program which made it set non-blocking
// (PIPE_NOWAIT), with nothing in it yet when it first reads: Windows answers such a read with "no
// data" at once, and the program waits for the lines as a blocking read would, without failing.

#include "windows_program.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <windows.h>

namespace {

bool writeAll(HANDLE pipe, std::string_view text)
{
    DWORD written = 0;
    return WriteFile(pipe, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
        && written == text.size();
}

// Reads `pipe` until `text` has arrived or the pipe ends; what arrived.
std::string readUntil(HANDLE pipe, std::string_view text)
{
    std::string received;
    char buffer[4096];
    DWORD count = 0;
    while (received.find(text) == std::string::npos
        && ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0)
        received.append(buffer, count);
    return received;
}

TEST(WindowsInput, WaitsForANonBlockingPipe)
{
    SECURITY_ATTRIBUTES inherited { sizeof inherited, nullptr, TRUE };
    HANDLE inputRead = nullptr, inputWrite = nullptr, outputRead = nullptr, outputWrite = nullptr;
    ASSERT_TRUE(CreatePipe(&inputRead, &inputWrite, &inherited, 0));
    ASSERT_TRUE(CreatePipe(&outputRead, &outputWrite, &inherited, 0));
    SetHandleInformation(inputWrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    ASSERT_TRUE(SetNamedPipeHandleState(inputRead, &mode, nullptr, nullptr));
    // The pipe is non-blocking indeed: a read of the empty pipe returns at once.
    char byte = 0;
    DWORD count = 0;
    ASSERT_FALSE(ReadFile(inputRead, &byte, 1, &count, nullptr));
    ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_DATA));

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inputRead;
    startup.hStdOutput = outputWrite;
    startup.hStdError = outputWrite;
    PROCESS_INFORMATION process {};
    std::wstring command = L"\"" + convertProgramPath() + L"\" --json";
    ASSERT_TRUE(CreateProcessW(
        nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process));
    CloseHandle(inputRead);
    CloseHandle(outputWrite);

    // Long enough for the program to be reading the empty pipe by then.
    Sleep(500);
    ASSERT_TRUE(writeAll(inputWrite, "2 yd\n"));
    const std::string first = readUntil(outputRead, "\n");
    EXPECT_NE(first.find(R"("line": 1, "input": "2 yd")"), std::string::npos) << first;
    Sleep(500);
    ASSERT_TRUE(writeAll(inputWrite, "3 m\n"));
    CloseHandle(inputWrite);
    const std::string rest = readUntil(outputRead, "\"line\": 2");
    EXPECT_NE(rest.find(R"("line": 2, "input": "3 m")"), std::string::npos) << rest;

    ASSERT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    EXPECT_EQ(status, 0u) << first << rest;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(outputRead);
}

} // namespace
