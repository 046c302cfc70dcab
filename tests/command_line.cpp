// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one command line exactly as it is given, with no quotation marks
// added (an installer's /D= takes the rest of the line, blanks and all), and
// ends with its exit status. With --holding, a file is held open meanwhile,
// shared with nobody, as a program that uses it holds it.
//   command_line [--holding FILE] "PROGRAM ARGUMENTS..."
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
    const bool holding = argc == 4 && std::wstring(argv[1]) == L"--holding";
    if (argc != 2 && !holding) {
        std::fprintf(stderr, "usage: command_line [--holding FILE] \"PROGRAM ARGUMENTS...\"\n");
        return 2;
    }
    HANDLE held = INVALID_HANDLE_VALUE;
    if (holding) {
        held = CreateFileW(argv[2], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (held == INVALID_HANDLE_VALUE) {
            std::fprintf(stderr, "command_line: cannot hold %ls (error %lu)\n", argv[2],
                         GetLastError());
            return 2;
        }
    }
    std::wstring line = argv[argc - 1];
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "command_line: cannot start it (error %lu)\n", GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (held != INVALID_HANDLE_VALUE) {
        CloseHandle(held);
    }
    return int(status);
}
