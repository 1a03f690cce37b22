#pragma once

// The pellowind-convert.exe built beside the Windows tests, by its path in the build machine's file
// system, which wine shows as drive Z:.

#include <string>

inline const std::wstring &convertProgramPath()
{
    static const std::wstring path = [] {
        std::wstring windowsPath = L"Z:" PELLOWIND_CONVERT_EXE;
        for (wchar_t &c : windowsPath) {
            if (c == L'/')
                c = L'\\';
        }
        return windowsPath;
    }();
    return path;
}
