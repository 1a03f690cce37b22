// pellowind-convert.exe, and pellowind.exe where the build has the window, as Explorer sees them:
// their version information, and the project's icon at the sizes the task bar and Explorer's views
// take.

#include "windows_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <windows.h>

namespace {

// One executable under test: `path` goes to the Windows resource functions, while `fileName`
// labels the traces and is the text its OriginalFilename must equal.
struct Program
{
    std::wstring path;
    const wchar_t *fileName;
};

std::vector<Program> programs()
{
    std::vector<Program> list { { convertProgramPath(), L"pellowind-convert.exe" } };
#ifdef PELLOWIND_WINDOW_EXE
    const std::string window = PELLOWIND_WINDOW_EXE;
    list.push_back({ std::wstring(window.begin(), window.end()), L"pellowind.exe" });
#endif
    return list;
}

// Looks `name` up in the string block 040904B0 of a loaded version resource. VerQueryValueW
// returns a pointer into `information`, so the text is copied out. Its length includes the closing
// null, hence the minus one: "1.2" is reported as 4 and copied as 3 characters. A missing or empty
// entry gives an empty string, which then fails the caller's comparison.
std::wstring versionString(const std::vector<char> &information, const wchar_t *name)
{
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(information.data(), key.c_str(), &value, &length) || length == 0)
        return {};
    return std::wstring(static_cast<const wchar_t *>(value), length - 1);
}

TEST(WindowsResources, TheProgramCarriesItsVersion)
{
    for (const auto &[path, fileName] : programs()) {
        SCOPED_TRACE(fileName);
        const wchar_t *const program = path.c_str();
        const DWORD size = GetFileVersionInfoSizeW(program, nullptr);
        // A size of zero means there is nothing to read, so the test stops here before an empty
        // buffer is used. ASSERT leaves the whole test, so the programs after this one go
        // unchecked.
        ASSERT_NE(size, 0u) << "no version information, error " << GetLastError();
        std::vector<char> information(size);
        ASSERT_TRUE(GetFileVersionInfoW(program, 0, size, information.data()));
        EXPECT_EQ(versionString(information, L"ProductName"), L"Pellowind");
        // The empty wide literal joins the narrow version macro, making the whole text wide.
        EXPECT_EQ(versionString(information, L"ProductVersion"), L"" PELLOWIND_VERSION);
        EXPECT_EQ(versionString(information, L"FileVersion"), L"" PELLOWIND_VERSION);
        EXPECT_EQ(versionString(information, L"OriginalFilename"), fileName);
        void *fixed = nullptr;
        UINT length = 0;
        // The root block is the binary part of the version resource, independent of language.
        // `fixed` points into `information`, which must outlive it.
        ASSERT_TRUE(VerQueryValueW(information.data(), L"\\", &fixed, &length));
        ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
        const auto *info = static_cast<const VS_FIXEDFILEINFO *>(fixed);
        EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_APP));
    }
}

TEST(WindowsResources, TheProgramCarriesTheIcon)
{
    for (const auto &[path, fileName] : programs()) {
        SCOPED_TRACE(fileName);
        const wchar_t *const program = path.c_str();
        // With index -1 and no output arrays, the call extracts nothing and returns the number of
        // icons in the file.
        EXPECT_EQ(ExtractIconExW(program, -1, nullptr, nullptr, 0), 1u);
        // Mapped as data, the program's resources can be read without running its code.
        const HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        for (const int size : { 16, 32, 48, 256 }) {
            const auto icon =
                static_cast<HICON>(LoadImageW(module, L"MAINICON", IMAGE_ICON, size, size, 0));
            ASSERT_NE(icon, nullptr) << size;
            ICONINFO parts {};
            // GetIconInfo makes new colour and mask bitmaps that belong to the caller, so both are
            // deleted below in addition to the icon itself.
            ASSERT_TRUE(GetIconInfo(icon, &parts));
            BITMAP bitmap {};
            GetObjectW(parts.hbmColor, sizeof bitmap, &bitmap);
            EXPECT_EQ(bitmap.bmWidth, size);
            EXPECT_EQ(bitmap.bmHeight, size);
            DeleteObject(parts.hbmColor);
            DeleteObject(parts.hbmMask);
            DestroyIcon(icon);
        }
        FreeLibrary(module);
    }
}

} // namespace
