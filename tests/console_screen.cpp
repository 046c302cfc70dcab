// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program in a new console of its own, whose output code page is 866
// (the OEM code page of a Russian Windows, cmd's), and prints what the
// console then shows, row by row up to its cursor, in UTF-8 with the blanks
// at the ends of the rows left out. Its exit status is the program's.
//   console_screen PROGRAM [ARGUMENT...]   (PROGRAM as a Windows path)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string narrow(std::size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr,
                        nullptr);
    return narrow;
}

// The command line CreateProcess takes: each word quoted (none of ours holds
// a quotation mark or ends in a backslash).
std::wstring CommandLine(int argc, wchar_t** argv) {
    std::wstring line;
    for (int i = 1; i < argc; ++i) {
        line += (i > 1 ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";
    }
    return line;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: console_screen PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);  // where the screen's text goes
    FreeConsole();
    if (!AllocConsole()) {
        std::fprintf(stderr, "console_screen: no console can be made\n");
        return 2;
    }
    SetConsoleOutputCP(866);
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    HANDLE keyboard =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = keyboard;
    start.hStdOutput = screen;
    start.hStdError = screen;
    PROCESS_INFORMATION process{};
    std::wstring line = CommandLine(argc, argv);
    if (!CreateProcessW(argv[1], line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &process)) {
        std::fprintf(stderr, "console_screen: the program cannot be started (%lu)\n",
                     GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(process.hProcess, &status);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    std::string shown;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring text(std::size_t(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, text.data(), DWORD(text.size()), COORD{0, row}, &read);
        text.resize(read);
        text.erase(text.find_last_not_of(L' ') + 1);
        if (row < info.dwCursorPosition.Y || !text.empty()) {
            shown += Utf8(text) + "\n";
        }
    }
    DWORD written = 0;
    WriteFile(output, shown.data(), DWORD(shown.size()), &written, nullptr);
    return int(status);
}
